// The panel's menus. Its option items keep their own check marks: a click flips the mark and
// writes it into the flag, whatever a view window did to the flag meanwhile.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "common/ui/app_context.h"
#include "common/ui/help.h"
#include "threebody/model/sky_colors.h"
#include "threebody/model/step_counts.h"
#include "threebody/ui/settings_panel.h"

namespace threebody {

namespace {

// The ASCII name becomes the action's object name, a handle that does not depend on its Russian
// text.
QAction* AddItem(QMenu& menu, const char* name, const QString& text) {
    QAction* item = menu.addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

}  // namespace

QAction* SettingsPanel::AddOption(QMenu& menu, const char* name, const QString& text, bool checked,
                                  std::function<void(bool)> apply) {
    QAction* item = AddItem(menu, name, text);
    item->setCheckable(true);
    item->setChecked(checked);
    // The item is checkable, so Qt flips its mark before triggered fires, and apply gets the
    // mark's new state, never a toggle of the flag; apply is moved into the lambda so each item
    // owns its callback.
    connect(item, &QAction::triggered, this, [apply = std::move(apply)](bool on) { apply(on); });
    return item;
}

void SettingsPanel::BuildMenus() {
    // s only seeds the initial marks; each handler calls state() again when clicked instead of
    // keeping this reference.
    const ThreeBodyState& s = state();

    QMenu* file = menuBar_->addMenu(QStringLiteral("&Файл"));
    connect(AddItem(*file, "Mnu_Exit", QStringLiteral("&Выход")), &QAction::triggered, this,
            [this] { host_.QuitProgram(); });

    QAction* examples = menuBar_->addAction(QStringLiteral("При&меры"));
    examples->setObjectName(QStringLiteral("Mnu_Examples"));
    connect(examples, &QAction::triggered, this, [this] { host_.ShowExampleManager(); });

    QMenu* options = menuBar_->addMenu(QStringLiteral("&Опции"));
    optionsMenu_ = options;
    AddOption(*options, "Mnu_Dark", QStringLiteral("&Черное небо"), IsSet(s.DarkSkyFlag), [this](bool on) {
        // The flag is written before ToggleDarkSky so the sky colours and preview redrawn there
        // follow the new mark.
        state().DarkSkyFlag = AsFlag(on);
        ToggleDarkSky();
    });
    AddOption(*options, "Mnu_Stars", QStringLiteral("&Звезды на небе"), IsSet(s.StarsFlag),
              [this](bool on) { state().StarsFlag = AsFlag(on); });
    AddOption(*options, "Mnu_Head", QStringLiteral("&Яркая точка"), IsSet(s.BrightPointFlag), [this](bool on) {
        ThreeBodyState& st = state();
        st.BrightPointFlag = AsFlag(on);
        // The colour is chosen after the flag is written, so it follows the mark just set.
        ChoosePlanetColor(st);
    });
    AddOption(*options, "Mnu_Oscul", profile_.osculText, IsSet(s.OsculOrbitsFlag),
              [this](bool on) { state().OsculOrbitsFlag = AsFlag(on); });
    AddOption(*options, "Mnu_Traces", QStringLiteral("&Следы"), IsSet(s.TracesFlag),
              [this](bool on) { state().TracesFlag = AsFlag(on); });
    // Thick traces have no flag: the mark shows TraceWidth == 2, and a click writes 2 or 1, so a
    // width of 3 shows unchecked and becomes 2 on the first click.
    AddOption(*options, "Mnu_Thick", QStringLiteral("&Жирные следы"), s.TraceWidth == 2,
              [this](bool on) { state().TraceWidth = on ? 2 : 1; });
    // Sounds is a plain bool in Print, so it is read and written without IsSet or AsFlag.
    AddOption(*options, "Mnu_Sounds", QStringLiteral("З&вуки"), s.Print.SoundsFlag,
              [this](bool on) { state().Print.SoundsFlag = on; });

    if (profile_.marksPerRevolutionMenu) BuildMarksMenu(*options);

    // A help item makes its topic the panel's and opens the help at it; F1 opens the panel's
    // topic, the program's physics topic until a help item chose another.
    helpTopic_ = profile_.physicsHelpTopic;
    // The F1 handler reads helpTopic_ when the key is pressed, so it follows whatever topic a help
    // item chose since.
    tessmoor::answerHelpKey(*this, [this] { tessmoor::showHelpTopic(host_.context(), helpTopic_); });
    const auto openTopic = [this](int topic) {
        helpTopic_ = topic;
        tessmoor::showHelpTopic(host_.context(), helpTopic_);
    };
    const auto showHowTo = [this, openTopic] { openTopic(profile_.howToHelpTopic); };
    // Without help items the menu bar's own action opens the how-to topic and the method ends,
    // with no Help submenu built.
    if (!profile_.helpItems) {
        QAction* help = menuBar_->addAction(QStringLiteral("&Помощь"));
        help->setObjectName(QStringLiteral("Mnu_Help"));
        connect(help, &QAction::triggered, this, showHowTo);
        return;
    }
    QMenu* help = menuBar_->addMenu(QStringLiteral("&Помощь"));
    connect(AddItem(*help, "Mnu_How", QStringLiteral("&Как ...")), &QAction::triggered, this, showHowTo);
    connect(AddItem(*help, "Mnu_Physics", QStringLiteral("&Помощь по физике ")), &QAction::triggered, this,
            [this, openTopic] { openTopic(profile_.physicsHelpTopic); });
}

void SettingsPanel::BuildMarksMenu(QMenu& options) {
    QMenu* marks = options.addMenu(QStringLiteral("&Метки времени"));
    const std::array<std::pair<const char*, const char*>, 5> marksItems{{{"Mnu_m0", "&Нет меток"},
                                                                          {"Mnu_m1", "&Каждый оборот"},
                                                                          {"Mnu_m2", "1/2 &оборота"},
                                                                          {"Mnu_m6", "1/6 о&борота"},
                                                                          {"Mnu_m12", "1/12 оборот&а"}}};
    // Index i pairs the item at i with its count, e.g. "Mnu_m6" with 6; n is captured by value so
    // each item keeps its own count.
    const std::array<int, 5> marksPerPeriod{0, 1, 2, 6, 12};
    for (std::size_t i = 0; i < marksItems.size(); ++i) {
        const int n = marksPerPeriod[i];
        connect(AddItem(*marks, marksItems[i].first, QString::fromUtf8(marksItems[i].second)), &QAction::triggered,
                this, [this, n] { SelectPanelTimeMarks(state(), n); });
    }
}

void SettingsPanel::ToggleDarkSky() {
    // The host's colours are applied first, then the preview's background is redrawn and its
    // schematic drawn over it.
    host_.ApplySkyColors();
    RedrawPreviewBackground();
    DrawSettingsPreview();
}

}  // namespace threebody
