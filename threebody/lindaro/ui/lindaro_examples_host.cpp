/*
 * Builds the two things the three-body example manager takes from lindaro: the operations that
 * apply an example record to the simulation and read one back from it, and the manager's
 * configuration with lindaro's set files, window place and Russian texts.
 */
#include "threebody/lindaro/ui/lindaro_examples_host.h"

#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/ui/three_body_example_texts.h"

namespace threebody {

ExampleRecordOps LindaroExampleRecordOps(LindaroSim& sim) {
    // Both lambdas capture sim by reference, so the returned operations may be called only while
    // that LindaroSim lives.
    return RecordOpsOf<lindaro::ExampleRecord>(
        [&sim](const lindaro::ExampleRecord& record) { return lindaro::ApplyExampleRecord(sim, record); },
        [&sim] { return lindaro::CreateExampleRecord(sim); });
}

tessmoor::ExampleManagerConfig LindaroExampleManagerConfig() {
    tessmoor::ExampleManagerConfig config =
        SetFilesConfig(lindaro::ExampleFormat(), lindaro::kSetFiles, tessmoor::ExampleManagerBehaviour::threeBody());
    config.geometryTwips = {732, 2448, 6864, 7020};
    config.behaviour.stayOpenAfterAskingToSave = true;

    tessmoor::ExampleManagerTexts& t = config.texts;
    // Starts from the shared three-body texts, so every field not assigned below keeps the
    // framework's wording.
    t = ThreeBodyExampleManagerTexts();
    t.caption = QStringLiteral(" Примеры");
    t.setsHeading = QStringLiteral("Наборы примеров");
    t.commentHeading = QStringLiteral("Комментарий");
    t.customSetLabel = QStringLiteral("Модифицированные примеры");
    t.downItem = QStringLiteral("Переместить пример &вниз");
    t.missingBasicQuestion =
        QStringLiteral("Файл {file} (с примерами) не найден. Хотите попытаться найти его самостоятельно?");
    t.missingBasicTitle = QStringLiteral("Examples");
    t.askSaveQuestion = QStringLiteral(
        "Вы внесли изменения в пользовательский набор примеров <<{set}>>, который хранится в файле <{file}>. "
        "Хотите сохранить модифицированный набор, записав его в файл? ");
    t.askOtherFileQuestion = QStringLiteral(
        "Хотите сохранить модифицированный набор в другом файле (не записывая его поверх старого файла <{file}>) ?");
    t.setNamePrompt = QStringLiteral("Впишите ниже название для нового набора примеров: ");
    return config;
}

}  // namespace threebody
