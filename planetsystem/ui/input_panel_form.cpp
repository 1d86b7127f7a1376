// The panel's window, controls and menus, placed in twips.

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "common/ui/app_context.h"
#include "common/ui/entry_row.h"
#include "common/ui/fonts.h"
#include "common/ui/help.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/panel_draft.h"
#include "common/ui/palette_colour.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"
#include "planetsystem/ui/input_panel.h"

namespace planetsystem {

namespace {

// The client area, twips.
constexpr int kClientWidth = 9480;
constexpr int kClientHeight = 7380;

// The column of the entry rows, and the orbit of the planet entered under them.
constexpr int kRowLeft = 120;
constexpr int kRowLabelWidth = 2880;

// The preview, the list and the buttons beside and below it.
constexpr int kPreviewLeft = 3120;
constexpr int kRightLeft = 8040;
constexpr int kRightWidth = 1320;
constexpr int kListTop = 5160;
constexpr int kButtonTop = 6840;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
    return tessmoor::addNamedControl<QLabel>(*parent, name, text, {left, top, width, height});
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                        int height) {
    return tessmoor::addNamedControl<QPushButton>(*parent, name, text, {left, top, width, height});
}

QAction* AddItem(QMenu& menu, const char* name, const QString& text) {
    QAction* item = menu.addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* AddTopItem(QMenuBar& bar, const char* name, const QString& text) {
    QAction* item = bar.addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

}  // namespace

InputPanel::InputPanel(MorvaneHost& host, std::function<void()> showExamples, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      host_(host),
      showExamples_(std::move(showExamples)) {
    setObjectName(QStringLiteral("Form_Input"));
    setWindowTitle(QStringLiteral(" morvane -- начальная конфигурация"));
    setFont(tessmoor::programFont("MS Sans Serif", 8));
    BuildForm();
    BuildEntryRows();
    BuildMenus();
    tessmoor::declarePanelDraft(*this, [this] { takeDraft(); }, [this] { dropDraft(); });

    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const int menuHeight = menuBar_->sizeHint().height();
    const QRect clientArea = scale.toPixels(0, 0, kClientWidth, kClientHeight);
    client_->setGeometry(0, menuHeight, clientArea.width(), clientArea.height());
    menuBar_->setGeometry(0, 0, clientArea.width(), menuHeight);
    setFixedSize(clientArea.width(), clientArea.height() + menuHeight);
    move(scale.toPixels(1452, 708, 1, 1).topLeft());

    // The load: Add waits for a new entry; the preview's size is taken.
    commandAdd_->setEnabled(false);
    ScalePreview();
}

InputPanel::~InputPanel() = default;

void InputPanel::BuildForm() {
    menuBar_ = new QMenuBar(this);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("InputClient"));

    preview_ = new tessmoor::PictureBox(client_);
    preview_->setObjectName(QStringLiteral("Picture_Helio"));
    tessmoor::placeInTwips(*preview_, kPreviewLeft, 120, 4812, 4452);
    preview_->setBackColor(tessmoor::colors::black);
    preview_->setFont(tessmoor::FontChoice{"MS Sans Serif", 8, false});
    preview_->clear();

    // The frames to show.
    QLabel* framesPrompt =
        MakeLabel(client_, "Label8", QStringLiteral("Выберите системы отсчета (до двух)"), kRightLeft, 120, kRightWidth, 900);
    framesPrompt->setWordWrap(true);
    framesPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tessmoor::setPaletteColour(*framesPrompt, QPalette::WindowText, tessmoor::kTitleMaroon);
    const auto makeCheck = [this](const char* name, const QString& text, int top) {
        auto* box = new QCheckBox(text, client_);
        box->setObjectName(QString::fromLatin1(name));
        tessmoor::placeInTwips(*box, kRightLeft, top, kRightWidth, 300);
        connect(box, &QCheckBox::clicked, this, [this] { ReadFrameChecks(); });
        return box;
    };
    checkCenter_ = makeCheck("Check_Center", QStringLiteral("Центр масс"), 1080);
    checkHelio_ = makeCheck("Check_Helio", QStringLiteral("Гелио"), 1440);
    checkGeo_ = makeCheck("Check_Geo", QStringLiteral("Гео"), 1800);

    commandOk_ = MakeButton(client_, "Command_Ok", QStringLiteral("O&k"), kRightLeft, 4080, kRightWidth, 450);
    tessmoor::commitEditedEntriesOnPress(*commandOk_, [this] { AcceptConfiguration(); });

    // The planet list; the blanks of its lines and of its header put the numbers under their
    // titles in the panel's proportional font, where a digit is two blanks wide.
    QLabel* listTitle = MakeLabel(client_, "Label5", QStringLiteral("Начальная конфигурация планет:"), kPreviewLeft,
                                  4680, 6240, 240);
    tessmoor::setPaletteColour(*listTitle, QPalette::WindowText, tessmoor::kTitleMaroon);
    MakeLabel(client_, "Label10", QStringLiteral(" Масса   Расст.  Полож.  Скорость  Направл."),
                               kPreviewLeft, 4920, 6240, 240);
    list_ = new QListWidget(client_);
    list_->setObjectName(QStringLiteral("List1"));
    tessmoor::placeInTwips(*list_, kPreviewLeft, kListTop, 6240, 1560);
    connect(list_, &QListWidget::itemClicked, this, [this] { ListClicked(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { LoadPlanetIntoFields(); });

    commandAdd_ = MakeButton(client_, "Command_Add", QStringLiteral("Добавить"), kPreviewLeft, kButtonTop, 1440, 375);
    commandRemove_ = MakeButton(client_, "Command_Remove", QStringLiteral("Удалить"), 4680, kButtonTop, 1440, 375);
    commandMoveUp_ = MakeButton(client_, "Command_MoveUp", QStringLiteral("Вверх"), 6240, kButtonTop, 1440, 375);
    commandClear_ = MakeButton(client_, "Command_Clear", QStringLiteral("Очистить"), 7800, kButtonTop, 1440, 375);
    tessmoor::commitEditedEntriesOnPress(*commandAdd_, [this] { AddClicked(); });
    connect(commandRemove_, &QPushButton::clicked, this, [this] { RemoveClicked(); });
    connect(commandMoveUp_, &QPushButton::clicked, this, [this] { MoveUpClicked(); });
    connect(commandClear_, &QPushButton::clicked, this, [this] { ClearClicked(); });
    commandRemove_->setEnabled(false);
    commandMoveUp_->setEnabled(false);

    // The unperturbed orbit of the planet being entered: four titles, their values beside them.
    const int orbitTop = kInputRowTop + kInputFieldCount * kInputRowPitch + 60;
    QLabel* orbitTitle =
        MakeLabel(client_, "Label_Up", QStringLiteral("Невозмущ. орбита:"), kRowLeft, orbitTop, kRowLabelWidth, 240);
    tessmoor::setPaletteColour(*orbitTitle, QPalette::WindowText, tessmoor::kTitleMaroon);
    // One title a line; the values stand at the same line pitch.
    QString titles = QStringLiteral("Больш. полуось:  Радиус апогея: Радиус перигея  Период обращ.:");
    titles.replace(QStringLiteral("  Радиус апогея: "), QStringLiteral("\nРадиус апогея:\n"));
    titles.replace(QStringLiteral("  Период"), QStringLiteral("\nПериод"));
    QLabel* lineTitles = MakeLabel(client_, "Label14", titles, kRowLeft, orbitTop + 270, 1740, 1000);
    lineTitles->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lineTitles->resize(lineTitles->width(), lineTitles->sizeHint().height());
    const int pitch = lineTitles->sizeHint().height() / 4;
    std::array<QLabel**, 4> values{&labelMajor_, &labelApogee_, &labelPerigee_, &labelPeriod_};
    const char* names[] = {"Label_Major", "Label_Apogee", "Label_Perigee", "Label_Period"};
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    for (int k = 0; k < 4; ++k) {
        *values[k] = new QLabel(client_);
        (*values[k])->setObjectName(QString::fromLatin1(names[k]));
        (*values[k])->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        (*values[k])->setGeometry(lineTitles->x() + static_cast<int>(scale.toPixelsX(1800)), lineTitles->y() + k * pitch,
                                  static_cast<int>(scale.toPixelsX(1080)), pitch);
    }
}

void InputPanel::BuildEntryRows() {
    // Caption and units one above the other, then the box and the bar.
    tessmoor::EntryRowLayout layout;
    layout.caption = {kRowLeft, 0, kRowLabelWidth, 225};
    layout.units = {kRowLeft, 225, kRowLabelWidth, 225};
    layout.box = {kRowLeft, 465, 1000, 285};
    layout.bar = {1200, 465, 1800, 285};
    layout.tipOnEveryControl = true;
    layout.unitsFont = tessmoor::programFont("MS Sans Serif", 7);
    for (int i = 0; i < kInputFieldCount; ++i) {
        const auto field = static_cast<InputField>(i);
        tessmoor::NumericEntryHooks hooks;
        hooks.changed = [this, field](tessmoor::NumericEntry&, const QString&) { OnBoxChanged(field); };
        hooks.storedValue = [this, field] { return FieldValue(field); };
        hooks.validate = [this, field](tessmoor::NumericEntry&) { ValidateField(field); };
        // A value kept whole while its box shows fewer digits (the star's radius) comes back whole.
        hooks.keptBeyondText = tessmoor::keepingValues(FieldValue(field));
        entries_[i] =
            tessmoor::placeEntryRow(host_.context(), *client_, layout, InputFieldRows()[i], std::move(hooks)).entry;
    }
}

void InputPanel::BuildMenus() {
    QMenu* file = menuBar_->addMenu(QStringLiteral("&Файл"));
    file->setObjectName(QStringLiteral("Mnu_File"));
    connect(AddItem(*file, "Mnu_Exit", QStringLiteral("&Выход")), &QAction::triggered, this,
            [this] { host_.QuitProgram(); });
    // A new example in the manager is made of the panel's values: the box being typed in is
    // checked first, so that no value the panel refuses reaches the set file.
    tessmoor::commitEditedEntriesOnTrigger(*AddTopItem(*menuBar_, "Mnu_Examples", QStringLiteral("При&меры")),
                                           [this] {
                                               takeDraft();
                                               showExamples_();
                                           });
    // The help item opens the panel's own topic; F1 opens the program's physics topic, which the
    // panel carries otherwise.
    connect(AddTopItem(*menuBar_, "Mnu_Help", QStringLiteral("&Помощь")), &QAction::triggered, this,
            [this] { tessmoor::showHelpTopic(host_.context(), kInputPanelHelpTopic); });
    tessmoor::answerHelpKey(*this,
                            [this] { tessmoor::showHelpTopic(host_.context(), host_.sim().CurrentHelpContext); });
    // Leaving checks the box being typed in first, as OK and Add do: an unchecked star radius
    // would start a run with every planet inside the star.
    QAction* close = AddTopItem(*menuBar_, "Mnu_Close", QStringLiteral("&Выход"));
    tessmoor::commitEditedEntriesOnTrigger(*close, [this] { CloseClicked(); });
}

void InputPanel::closeEvent(QCloseEvent* event) {
    event->ignore();
    host_.QuitProgram();
}

}  // namespace planetsystem
