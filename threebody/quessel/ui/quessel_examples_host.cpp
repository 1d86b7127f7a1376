/*
 * Connects quessel's example record to the shared example manager. QuesselExampleRecordOps wraps
 * ApplyExampleRecord and CreateExampleRecord for one simulation. QuesselExampleManagerConfig
 * builds the manager's settings from the "$22" format, the three set files and the three-body
 * behaviour, then puts quessel's wording over part of the shared texts.
 */
#include "threebody/quessel/ui/quessel_examples_host.h"

#include "threebody/quessel/model/quessel_example.h"
#include "threebody/ui/three_body_example_texts.h"

namespace threebody {

ExampleRecordOps QuesselExampleRecordOps(ThreeBodySim& sim) {
    return RecordOpsOf<quessel::ExampleRecord>(
        [&sim](const quessel::ExampleRecord& record) { return quessel::ApplyExampleRecord(sim, record); },
        [&sim] { return quessel::CreateExampleRecord(sim.state()); });
}

tessmoor::ExampleManagerConfig QuesselExampleManagerConfig() {
    tessmoor::ExampleManagerConfig config =
        SetFilesConfig(quessel::ExampleFormat(), quessel::kSetFiles, tessmoor::ExampleManagerBehaviour::threeBody());
    config.geometryTwips = {768, 1620, 6492, 7224};
    tessmoor::ExampleManagerTexts& t = config.texts;
    // The shared three-body texts have to be assigned before the lines below. Assigning them later
    // would wipe out quessel's own wording, and any item not set below keeps the shared text.
    t = ThreeBodyExampleManagerTexts();
    t.caption = QStringLiteral(" Примеры ");
    t.setsHeading = QStringLiteral("Набор примеров:");
    t.firstSetLabel = QStringLiteral("Основной набор примеров:");
    t.customSetLabel = QStringLiteral("Модифицированный набор");
    t.saveAsItem = QStringLiteral("Сохранить как ...");
    t.editMenu = QStringLiteral("&Редактировать");
    t.upItem = QStringLiteral("Переместить пример &вверх");
    t.downItem = QStringLiteral("&Переместить пример вниз");
    t.missingBasicQuestion = QStringLiteral("Файл {file} с примерами не найден.Попытаетесь найти его самостоятельно?");
    t.askSaveQuestion = QStringLiteral(
        "Вы внесли изменения в модифицируемый набор примеров <<{set}>>, который хранится в файле <{file}>. Хотите "
        "записать измененный набор примеров на диск? ");
    t.askOtherFileQuestion = QStringLiteral(
        "Хотите сохранить модифицированный набор примеров в другом файле (не записывая его поверх файла <{file}>) ?");
    t.askOtherFileTitle = QStringLiteral("Примеры");
    t.setNamePrompt = QStringLiteral("Type in the box below a name for the new set of examples: ");
    t.setNameTitle = QStringLiteral("Save Examples");
    return config;
}

}  // namespace threebody
