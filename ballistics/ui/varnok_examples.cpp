/*
 * Configures the shared example manager for varnok and hosts it on the main window.
 * VarnokBehaviour and VarnokExampleManagerConfig fill in the manager's set files, placement, size
 * and texts, and VarnokExamples creates the manager on first use and answers its calls. When an
 * example is chosen, applyRecord checks the record, finishes any printing, loads the record into
 * the window's model, returns the window to its normal state and prepares the run. createExample,
 * helpTopic and beepsOnLongSetName read the same model.
 */
#include "ballistics/ui/varnok_examples.h"

#include "ballistics/model/ballistic_example.h"
#include "ballistics/ui/ballistic_window.h"
#include "common/ui/example_host.h"
#include "common/ui/window_showing.h"

#include <QPushButton>

namespace ballistics {

namespace {

// varnok's manager stays beside the main window, with its left edge at half the screen's width;
// it hides after a read error and refuses the shipped sets while a comment is edited; showing it
// checks for no set file.
tessmoor::ExampleManagerBehaviour VarnokBehaviour() {
    // Starts from the beside-the-run preset; only the three switches below differ from it.
    tessmoor::ExampleManagerBehaviour b = tessmoor::ExampleManagerBehaviour::besideTheRun();
    b.leftAtHalfScreenWidth = true;
    b.checkSetFilesOnShow = false;
    b.refuseShippedSetsWhileEditing = true;
    return b;
}

QString VarnokExamplesHelpText() {
    return QStringLiteral(
        "Чтобы запустить любой из примеров, выберите его из списка и нажмите 'Ok'. Двойной щелчок служит для "
        "ускоренного запуска примера. "
        "\n\n"
        "Можно воспользоваться одним из трех существующих наборов примеров: "
        "\n\n"
        "1. Основной набор дает примеры наиболее важных или типичных ситуаций. "
        "\n\n"
        "2. Расширенный набор содержит также дополнительные примеры необычных или более сложных ситуаций. "
        "\n\n"
        "3. Пользовательский набор предназначен для расширения и модификации путем добавления новых примеров и "
        "удаления старых. Чтобы создать новый пример, сначала введите значения параметров и начальных условий для "
        "ситуации, которую Вы хотите включить в набор. Затем дайте Вашему примеру название и описание "
        "(комментарий). Когда все будет готово, нажмите кнопку 'Ok'. В дальнейшем примеры можно перемещать вверх и "
        "вниз по списку, а также редактировать ранее введенные названия и комментарии. Вы можете создавать "
        "дополнительные наборы примеров и сохранять их на диске, используя пункт меню 'Сохранить как ... ' ");
}

}  // namespace

tessmoor::ExampleManagerConfig VarnokExampleManagerConfig() {
    // The record format comes from ExampleFormat and the set files from kSetFiles, while the
    // behaviour above decides placement and editing rules.
    tessmoor::ExampleManagerConfig config = tessmoor::SetFilesConfig(ExampleFormat(), kSetFiles, VarnokBehaviour());
    // Size in twips: at 15 twips a pixel, 6864 by 7020 twips is about 458 by 468 pixels.
    config.geometryTwips = QRectF(0, 0, 6864, 7020);

    tessmoor::ExampleManagerTexts& t = config.texts;
    t.caption = QStringLiteral(" Примеры");
    t.setsHeading = QStringLiteral("Наборы примеров");
    t.commentHeading = QStringLiteral("Комментарий");
    t.customOption = QStringLiteral("Пользоват.");
    t.okButton = QStringLiteral("OK");
    t.extendedSetLabel = QStringLiteral("Расширенный набор");
    t.customSetLabel = QStringLiteral("Модифицируемый набор");
    t.saveAsItem = QStringLiteral("Сохранить примеры &как ...");
    t.downItem = QStringLiteral("Переместить пример &вниз");
    t.basicItem = QStringLiteral("&Основной набор");
    t.customItem = QStringLiteral("&Пользовательский");
    t.missingBasicQuestion =
        QStringLiteral("Файл {file} с примерами не найден.Хотите попытаться найти его самостоятельно?");
    t.missingFile = QStringLiteral("Файл <{file}> с примерами не найден.");
    t.saveQuestion = QStringLiteral(
        "Вы внесли изменения в модифицированный набор примеров <<{set}>>, который хранится в файле <{file}>. "
        "Хотите сохранить модифицированный набор, записав его поверх этого файла? ");
    t.askSaveQuestion = QStringLiteral(
        "Вы изменили модифицируемый набор примеров <<{set}>>, который хранится в файле <{file}>.  Хотите "
        "сохранить новый набор примеров в файле на диске? ");
    t.askSaveTitle = QStringLiteral("Examples");
    t.askOtherFileQuestion = QStringLiteral(
        "Хотите записать измененный набор примеров в новом файле (чтобы не записывать его поверх прежнего файла "
        "<{file}>) ?");
    t.setNamePrompt = QStringLiteral("Впишите ниже название примера и затем Ваш комментарий к нему: ");
    t.setNameTitle = QStringLiteral("Save Examples");
    t.renamePrompt = QStringLiteral(
        "Вы можете изменить название выбранного примера, а затем отредактировать текст комментария к нему: ");
    t.renameTitle = QStringLiteral("Примеры");
    t.removeTitle = QStringLiteral("Удаление примера - подтвердите");
    t.commentPlaceholder = QStringLiteral("Впишите здесь Ваш комментарий к новому примеру:");
    t.helpText = VarnokExamplesHelpText();
    return config;
}

VarnokExamples::VarnokExamples(tessmoor::AppContext& ctx, BallisticWindow& window) : WindowExamplesHost(ctx, window) {}

VarnokExamples::~VarnokExamples() = default;

tessmoor::ExampleManager& VarnokExamples::manager() {
    // The manager and its config are built on the first call only, and later calls reuse it.
    if (!manager_) manager_ = std::make_unique<tessmoor::ExampleManager>(ctx_, VarnokExampleManagerConfig(), *this);
    return *manager_;
}

// A manager that was never created has nothing to save, so quitting goes ahead; otherwise the
// manager decides.
bool VarnokExamples::prepareToQuit() { return !manager_ || manager_->prepareToQuit(); }

// Validation comes first, so a faulty record is refused before printing is finished or the model
// is touched. A fault from ApplyExampleRecord is passed back the same way.
std::optional<std::string> VarnokExamples::applyRecord(const ExampleRecord& record, ApplyTrigger trigger) {
    if (std::optional<std::string> fault = ExampleRecordFault(record)) return fault;
    // A figure being printed keeps the scene it shows: it is finished before the example's.
    window_.FinishPrinting();
    if (std::optional<std::string> fault = ApplyExampleRecord(window_.model(), record)) return fault;
    // A maximised or minimised window is restored through the window manager before the example's
    // run is prepared.
    if (window_.isMaximized() || window_.isMinimized()) tessmoor::showNormalThroughTheWindowManager(window_);
    // Only an example given on the command line shows the window here.
    if (trigger == ApplyTrigger::commandLine) window_.show();
    // Prepares the run stopped at launch 1, with the example's options shown in the menus.
    window_.ApplyExampleOrPrintStart();
    // Focus goes to the Go button, so the keyboard acts on the run next.
    window_.kit().goButton().setFocus();
    return std::nullopt;
}

// The new example records the current shared settings, wrapped in std::any for the manager.
std::any VarnokExamples::createExample() { return CreateExampleRecord(window_.model().shared); }

// Help follows the model's current help context, which an applied example can change.
int VarnokExamples::helpTopic() const { return window_.model().shared.CurrentHelpContext; }

// The manager beeps on an overlong set name only while the run's sounds option is on.
bool VarnokExamples::beepsOnLongSetName() const { return tessmoor::IsSet(window_.model().run.SoundsFlag); }

}  // namespace ballistics
