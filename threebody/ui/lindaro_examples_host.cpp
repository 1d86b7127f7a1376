/*
 * Joins lindaro's example records to the generic example manager. applyExample checks the record's
 * type and hands it to lindaro::ApplyExampleRecord; only when that succeeds does it touch
 * AutoOkFlag and call the panel hooks. createExample takes a record of the current sim.
 * LindaroExampleManagerConfig fills in the manager's files, window placement, close behaviour and
 * texts. The host keeps the sim by reference, so the sim must outlive it.
 */
#include "threebody/ui/lindaro_examples_host.h"

#include <utility>

#include "threebody/model/lindaro_example.h"

namespace threebody {

LindaroExamplesHost::LindaroExamplesHost(LindaroSim& sim, PanelHooks hooks) : sim_(sim), hooks_(std::move(hooks)) {}

std::optional<QString> LindaroExamplesHost::applyExample(const tessmoor::Example& example, ApplyTrigger trigger) {
    // exampleValues gives null when the example holds another kind of record; that case reports
    // the classic type-mismatch error and leaves the sim as it was.
    const auto* record = tessmoor::exampleValues<lindaro::ExampleRecord>(example);
    if (!record) return QString::fromStdString(tessmoor::classicError(tessmoor::errors::typeMismatch).description);
    // A refused record returns its fault before AutoOkFlag or the panel are touched, so nothing
    // else changes.
    if (auto fault = lindaro::ApplyExampleRecord(sim_, *record)) return QString::fromStdString(*fault);
    // This must come before the refresh, which reads the flag: with it cleared, the refresh
    // accepts the panel at once. After okButton the flag stays as it is, and the example waits at
    // the panel.
    if (trigger != ApplyTrigger::okButton) sim_.state().AutoOkFlag = kFalse;
    // The panel is shown first, then refilled from the new state.
    hooks_.showSettingsPanel();
    hooks_.refreshSettingsPanel();
    return std::nullopt;
}

std::any LindaroExamplesHost::createExample() { return lindaro::CreateExampleRecord(sim_); }

void LindaroExamplesHost::showParameterPanel() { hooks_.showSettingsPanel(); }

// Whether a set name that is too long beeps follows the program's own sound setting.
bool LindaroExamplesHost::beepsOnLongSetName() const { return sim_.state().Print.SoundsFlag; }

tessmoor::ExampleManagerConfig LindaroExampleManagerConfig() {
    tessmoor::ExampleManagerConfig config;
    config.format = lindaro::ExampleFormat();
    config.basicFile = QString::fromLatin1(lindaro::kBasicSetFile);
    config.extendedFile = QString::fromLatin1(lindaro::kExtendedSetFile);
    config.customFile = QString::fromLatin1(lindaro::kCustomSetFile);
    config.geometryTwips = {732, 2448, 6864, 7020};
    // Closing the manager with unsaved changes asks about saving and then keeps the manager on
    // screen.
    config.stayOpenAfterAskingToSave = true;

    tessmoor::ExampleManagerTexts& t = config.texts;
    t.caption = QStringLiteral(" Примеры");
    t.setsHeading = QStringLiteral("Наборы примеров");
    t.commentHeading = QStringLiteral("Комментарий");
    t.firstSetLabel = QStringLiteral("Основной набор примеров");
    t.customSetLabel = QStringLiteral("Модифицированные примеры");
    t.saveAsItem = QStringLiteral("Сохранить &как ...");
    t.editMenu = QStringLiteral("&Редактирование");
    t.upItem = QStringLiteral("&Переместить пример вверх");
    t.downItem = QStringLiteral("Переместить пример &вниз");
    t.missingBasicQuestion =
        QStringLiteral("Файл {file} (с примерами) не найден. Хотите попытаться найти его самостоятельно?");
    t.missingBasicTitle = QStringLiteral("Examples");
    t.askSaveQuestion = QStringLiteral(
        "Вы внесли изменения в пользовательский набор примеров <<{set}>>, который хранится в файле <{file}>. "
        "Хотите сохранить модифицированный набор, записав его в файл? ");
    t.askSaveTitle = QStringLiteral("Примеры");
    t.askOtherFileQuestion = QStringLiteral(
        "Хотите сохранить модифицированный набор в другом файле (не записывая его поверх старого файла <{file}>) ?");
    t.askOtherFileTitle = QStringLiteral("Examples");
    t.setNamePrompt = QStringLiteral("Впишите ниже название для нового набора примеров: ");
    t.setNameTitle = QStringLiteral("Сохранение примеров");
    return config;
}

}  // namespace threebody
