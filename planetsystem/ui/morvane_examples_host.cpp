/*
 * Gives the example manager this program's configuration and turns the manager's requests into
 * changes to the PlanetarySim reached through MorvaneHost. applyRecord takes one of two paths. For
 * the Ok trigger, the record is applied and the panel is brought up with the view windows hidden.
 * For any other trigger, the record is checked first, then applied, the year is computed, the view
 * window is shown and the manager is put behind it. ColourAndReset is the tail both paths share,
 * so colours, sky and the reset run after a record is taken.
 */
#include "planetsystem/ui/morvane_examples_host.h"

#include <utility>

#include "common/ui/example_host.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/morvane_example.h"
#include "planetsystem/model/simulation.h"

namespace planetsystem {

tessmoor::ExampleManagerConfig MorvaneExampleManagerConfig() {
    // SetFilesConfig supplies the format, the set files and the behaviour; only the geometry and
    // the texts are overridden below.
    tessmoor::ExampleManagerConfig config =
        tessmoor::SetFilesConfig(ExampleFormat(), kSetFiles, tessmoor::ExampleManagerBehaviour::planetSystem());
    // Near the top of the screen, so that the window and its comment fit an 800 x 600 screen.
    config.geometryTwips = QRectF(768, 300, 6492, 7224);

    // Captions, labels, menu items, prompts and questions the manager shows. In the menu items an
    // ampersand marks the Qt keyboard mnemonic.
    tessmoor::ExampleManagerTexts& t = config.texts;
    t.caption = QStringLiteral("Примеры");
    t.setsHeading = QStringLiteral("Наборы примеров:");
    t.firstSetLabel = QStringLiteral("Базовый набор примеров:");
    t.basicOption = QStringLiteral("Базовый");
    t.customOption = QStringLiteral("Модифицир.");
    t.basicSetLabel = QStringLiteral("Базовый набор примеров");
    t.customSetLabel = QStringLiteral("Модифицированный набор");
    t.downItem = QStringLiteral("П&ереместить пример вниз");
    t.basicItem = QStringLiteral("&Базовый набор");
    t.customItem = QStringLiteral("&Модифицир. набор");
    t.exitMenu = QStringLiteral("&Выход");
    t.saveQuestion = QStringLiteral(
        "Вы изменили Ваш персональный набор примеров под названием <<{set}>>, который был сохранен в файле "
        "<{file}>. Хотите ли Вы сохранить измененный набор в том же файле? ");
    t.notModifiedInfo = QStringLiteral(
        "Чтобы записать набор примеров в файл, прежде нужно создать новый персональный набор примеров, "
        "используя в меню пункт <Редактирование>. ");
    t.askSaveQuestion = QStringLiteral(
        "You have changed the custom set of examples called <<{set}>>, which is stored in the file <{file}>.  "
        "Do you want to save the updated set of examples in a file? ");
    t.askSaveTitle = QStringLiteral("Examples");
    t.askOtherFileQuestion = QStringLiteral(
        "Do you want to save the updated set of examples in a different file (not overwriting the old file "
        "<{file}>) ?");
    t.setNamePrompt = QStringLiteral("Введите имя для нового набора примеров: ");
    t.renamePrompt = QStringLiteral(
        "Вы можете отредактировать название выбранного примера а затем отредактировать текст комментария к "
        "этому примеру: ");
    t.createPrompt = QStringLiteral(
        "Вы можете добавить в список новый пример, в котором будут сохранены текущие значения параметров системы "
        "и условия моделирования.  Введите название для Вашего нового примера, а затем введите текст Вашего "
        "комментария к нему: ");
    t.commentPlaceholder = QStringLiteral("Введите Ваш комментарий к Вашему новому примеру:");
    t.missingBasicQuestion = QStringLiteral("Файл {file} с примерами не найден.Попытаетесь найти его самостоятельно?");
    return config;
}

MorvaneExamplesHost::MorvaneExamplesHost(MorvaneHost& host, std::function<void()> showPanel,
                                         std::function<void()> behindView)
    : host_(host), showPanel_(std::move(showPanel)), behindView_(std::move(behindView)) {}

std::optional<std::string> MorvaneExamplesHost::applyRecord(const ExampleRecord& record, ApplyTrigger trigger) {
    PlanetarySim& s = host_.sim();
    // On Ok, ApplyExampleRecord reports the fault itself, and a refused record returns before the
    // colours, the reset or the panel change.
    if (trigger == ApplyTrigger::okButton) {
        if (auto fault = ApplyExampleRecord(s, record)) return fault;
        ColourAndReset();
        showPanel_();
        host_.HideViewWindows();
        return std::nullopt;
    }
    // Other triggers check the record before anything changes, so the result of the
    // ApplyExampleRecord call below is not read. The view windows stay hidden until the year is
    // computed.
    if (auto fault = ExampleRecordFault(record)) return fault;
    host_.HideViewWindows();
    ApplyExampleRecord(s, record);
    ColourAndReset();
    // Only this path computes the year: after Ok, the panel's OK does it, unless the planet list
    // was reordered.
    ComputeYear(s);
    host_.ShowViewWindow();
    // behindView_ may be empty and is tested. showPanel_ is called untested above, so it must be
    // given.
    if (behindView_) behindView_();
    return std::nullopt;
}

void MorvaneExamplesHost::ColourAndReset() {
    PlanetarySim& s = host_.sim();
    AssignPlanetColours(s);
    host_.ApplySkyColours();
    ResetSimulation(s);
}

// The record built from the present configuration goes back wrapped in std::any for the
// record-typed base to unwrap.
std::any MorvaneExamplesHost::createExample() { return CreateExampleRecord(host_.sim()); }

void MorvaneExamplesHost::showParameterPanel() {
    host_.HideViewWindows();
    showPanel_();
}

// Only the reset: colours and sky are left as they are.
void MorvaneExamplesHost::restartRun() { ResetSimulation(host_.sim()); }

}  // namespace planetsystem
