// The form of the print-layout dialog: its controls, their places in twips and their wiring.

#include "common/ui/print_dialog.h"

#include "common/ui/app_context.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/panel_draft.h"
#include "common/ui/print_dialog_widgets.h"
#include "common/ui/tab_leaves_box.h"
#include "common/ui/text_box_fit.h"
#include "common/ui/window_kit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tessmoor {

namespace {

// Returns the widget as its own type, so each caller gets a typed pointer back without a cast; the
// name and the twips geometry go to placeNamed.
template <class W>
W* placed(W* widget, const char* name, double left, double top, double width, double height) {
    return placeNamed(widget, name, left, top, width, height);
}

// Every label is set in Tahoma; the defaults (1400 by 255 twips, 7.8 points) fit a one-line
// caption, and the unit and line-width captions ask for 9 points.
QLabel* label(QWidget* parent, const char* name, const QString& text, double left, double top,
              double width = 1400, double height = 255, double points = 7.8) {
    auto* l = placed(new QLabel(text, parent), name, left, top, width, height);
    l->setFont(programFont("Tahoma", points));
    return l;
}

// Check boxes are all 255 twips high; the state given here is what the form shows at build, before
// any load.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width, bool checked) {
    auto* box = placed(new QCheckBox(text, parent), name, left, top, width, 255);
    box->setChecked(checked);
    return box;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& title, double left, double top,
                 double width, double height) {
    return placed(new QGroupBox(title, parent), name, left, top, width, height);
}

}  // namespace

// The three frames are built before the tab order because the Eject and Close buttons only exist
// once buildAfterPrint has run, and connectControls comes last because it dereferences every
// control pointer the build steps set.
void PrintDialog::buildForm() {
    setObjectName(QStringLiteral("PrintSet"));
    setWindowTitle(config_.windowCaption);
    setFrameWithoutMaximise(*this, MinimiseButton::Shown);
    setFont(programFont("MS Sans Serif", 7.8, true));

    auto* menuBar = new QMenuBar(this);
    mnuClose_ = menuBar->addAction(config_.closeMenuText);
    mnuClose_->setObjectName(QStringLiteral("Mnu_Close"));
    mnuHelp_ = menuBar->addAction(config_.helpMenuText);
    mnuHelp_->setObjectName(QStringLiteral("Mnu_Help"));

    auto* client = new QWidget(this);
    const TwipsScale scale = TwipsScale::ofScreen();
    // The check boxes of the pictures stand under the printer button: both frames, and all that
    // lies below them, make room for them.
    const double extra = config_.hasPictureBoxes ? 480 : 0;
    // The client area is fixed in twips and turned into pixels with the screen's scale; with
    // picture boxes it is 6240 + 480 = 6720 twips high instead of 6240.
    client->setFixedSize(static_cast<int>(scale.toPixelsX(5412)), static_cast<int>(scale.toPixelsY(6240 + extra)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setMenuBar(menuBar);
    column->addWidget(client);
    // With a fixed size constraint the window takes the client's size plus the menu bar and cannot
    // be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);

    buildWhatToPrint(frame(client, "Frame3D1", QStringLiteral("Что печатать:"), 120, 120, 2532, 4332 + extra));
    buildSizes(frame(client, "Frame3D2", QStringLiteral("Размеры и поля:"), 2760, 120, 2532, 4332 + extra));

    // Without an End button beside it, Start takes the room a longer caption needs.
    commandPrint_ = placed(new QPushButton(config_.startCaption, client), "Command_Print", 120, 4680 + extra,
                           config_.hasEndButton ? 1215 : 1680, 375);
    if (config_.hasEndButton) {
        commandEnd_ = placed(new QPushButton(config_.endCaption, client), "Command_End", 1680, 4680 + extra, 1215, 375);
    }
    pictureGo_ = new StatusStrip(client);
    placeInTwips(*pictureGo_, 3240, 4680 + extra, 2055, 375);
    placeInTwips(*pictureGo_->label(), 120, 30, 1815, 300);

    buildAfterPrint(
        frame(client, "Frame3D3", QStringLiteral("После занесения в память:"), 120, 5160 + extra, 5172, 972));

    // commandEnd_ is null when the program has no End button; the loop skips it and chains Start
    // straight to Eject, so the tab order is Start, End, Eject, Close, then the header box.
    QWidget* order[] = {commandPrint_, commandEnd_, commandEject_, commandCancel_, checkHeader_};
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (!w) continue;
        if (previous) setTabOrder(previous, w);
        previous = w;
    }
    connectControls();
}

// Both header and caption boxes start checked. Rich text is refused so pasted text stays plain,
// and the caption box reports its events to this dialog's eventFilter.
void PrintDialog::buildWhatToPrint(QWidget* f) {
    checkHeader_ = checkBox(f, "Check_Header", config_.headerCheckText, 120, 360, 2295, true);
    textHeader_ = placed(new QTextEdit(f), "Text_Header", 120, 720, 2295, 975);
    textHeader_->setFont(programFont("Times New Roman", 12));
    textHeader_->setAcceptRichText(false);
    letTabLeave(*textHeader_);
    checkCaption_ = checkBox(f, "Check_Caption", config_.captionCheckText, 120, 1800, 2295, true);
    textCaption_ = placed(new QTextEdit(f), "Text_Caption", 120, 2160, 2295, 975);
    textCaption_->setFont(programFont("Times New Roman", 10.8));
    textCaption_->setAcceptRichText(false);
    letTabLeave(*textCaption_);
    textCaption_->installEventFilter(this);
    keepTextLinesInView(*textCaption_);
    // The legend and values boxes stay null when the program has none; connectControls checks for
    // null before wiring them.
    if (config_.hasLegendBox) {
        checkLegend_ = checkBox(f, "Check_Legend", config_.legendCheckText, 120, 3240, 2055, false);
    }
    if (config_.hasValuesBox) {
        checkValues_ = checkBox(f, "Check_Values", config_.valuesCheckText, 120, 3600, 2295, false);
    }
    checkFrame_ = checkBox(f, "Check_Frame", config_.frameCheckText, 120, 3960, 1575, false);
}

void PrintDialog::buildSizes(QWidget* f) {
    label(f, "Label_Scale", QStringLiteral("Толщина линий:"), 120, 360, 1500, 285, 9);
    // The thickness shows "2" at build; the spin button's handlers change it later, between 1 and
    // config_.maxLineWidth.
    labelThickness_ = placed(new QLabel(QStringLiteral("2"), f), "Label_Thickness", 1680, 360, 375, 285);
    labelThickness_->setAlignment(Qt::AlignCenter);
    labelThickness_->setFrameShape(QFrame::Box);
    spinThickness_ = new SpinButton(f);
    placeInTwips(*spinThickness_, 2040, 360, 220, 285);

    label(f, "Label_Units", QStringLiteral("Единицы:"), 120, 1200, 1100, 255, 9);
    const char* optionNames[4] = {"Option_cm", "Option_inch", "Option_point", "Option_pixel"};
    const QString optionTexts[4] = {QStringLiteral("см"), QStringLiteral("дюймы"), QStringLiteral("пункты"),
                                    QStringLiteral("пикселы")};
    const double optionTops[4] = {720, 960, 1200, 1440};
    auto* units = new QButtonGroup(f);
    for (int i = 0; i < 4; ++i) {
        unitOptions_[i] = placed(new QRadioButton(optionTexts[i], f), optionNames[i], 1320, optionTops[i], 1092, 252);
        units->addButton(unitOptions_[i]);
    }
    // Centimetres are checked at build; connectControls maps option i to LengthUnit value i + 1,
    // so this array order must follow that enum.
    unitOptions_[0]->setChecked(true);

    // The box order must match SizeBox: connectControls casts index i to SizeBox(i), so index 0 is
    // width, 1 height, 2 top margin, 3 bottom margin.
    const char* boxNames[4] = {"Text_Width", "Text_Height", "Text_Margin", "Text_MarginB"};
    const double boxTops[4] = {1920, 2400, 2880, 3240};
    for (int i = 0; i < 4; ++i) {
        sizeBoxes_[i] = placed(new QLineEdit(f), boxNames[i], 840, boxTops[i], 615, 285);
    }
    label(f, "Label_Width", QStringLiteral("Ширина:"), 120, 1920, 700);
    // The two "max" labels start empty and are filled by showLargestSizes.
    labelMaxX_ = label(f, "Label_maxX", QString(), 1560, 1920, 950);
    label(f, "Label_Height", QStringLiteral("Высота:"), 120, 2400, 700);
    labelMaxY_ = label(f, "Label_maxY", QString(), 1560, 2400, 950);
    label(f, "Label3", QStringLiteral("Поля:"), 120, 2880, 700);
    label(f, "Label4", QStringLiteral("(верхнее)"), 1560, 2880, 950);
    label(f, "Label2", QStringLiteral("(нижнее)"), 1560, 3240, 950);

    // The printer button's object name comes from the configuration, unlike the other controls
    // whose names are fixed.
    commandPrinter_ =
        placed(new QPushButton(QStringLiteral("Выбрать принтер ..."), f), config_.printerButtonName.toUtf8().constData(),
               120, 3600, 2172, 252);
    if (config_.hasWriteBox) {
        checkWrite_ = checkBox(f, "Check_Write", config_.writeCheckText, 120, 3960, 2295, false);
    }
    // The reference-frame boxes go in the extra 480 twips that buildForm adds to both frames and
    // to everything below them.
    if (config_.hasPictureBoxes) {
        label(f, "Label_Frames", QStringLiteral("Система отсчета:"), 120, 3960, 2295);
        checkInertial_ = checkBox(f, "Check_Inertial", QStringLiteral("Инерциальная (геоцентрич.)"), 60, 4200,
                                  2460, config_.inertialAtLoad);
        checkRelative_ = checkBox(f, "Check_Relative", QStringLiteral("Связанная со станцией"), 60, 4440, 2460,
                                  config_.relativeAtLoad);
    }
}

void PrintDialog::buildAfterPrint(QWidget* f) {
    commandEject_ =
        placed(new QPushButton(QStringLiteral("Послать на принтер"), f), "Command_Eject", 120, 360, 2052, 372);
    commandCancel_ = placed(new QPushButton(QStringLiteral("Закрыть"), f), "Command_Cancel", 2880, 360, 2052, 372);
    // Closing drops what was typed: a click leaves the focus in the box, which asks nothing.
    commandCancel_->setFocusPolicy(Qt::TabFocus);
    // Picture_Link never takes the focus, so Tab never stops on it.
    pictureLink_ = placed(new QWidget(f), "Picture_Link", 4920, 480, 135, 255);
    pictureLink_->setFocusPolicy(Qt::NoFocus);
}

// Each size box gets its own NumericEntry whose validate hook calls validateBox with that box's
// SizeBox; a refusal beeps only when the text was too long and beepsOnOverlongText says so.
void PrintDialog::connectControls() {
    for (int i = 0; i < 4; ++i) {
        const auto unit = static_cast<LengthUnit>(i + 1);
        connect(unitOptions_[i], &QRadioButton::clicked, this, [this, unit] { chooseUnit(unit); });
    }
    for (int i = 0; i < 4; ++i) {
        NumericEntryConfig entry;
        // The character limit is the layout's, so the box holds no more than
        // PageLayout::kBoxCharacters characters.
        entry.maxLength = PageLayout::kBoxCharacters;
        // With firstDigitReplaces set, a first digit typed replaces the box's text.
        entry.firstDigitReplaces = true;
        entry.secondSeparatorWarning =
            EntryMessage{QStringLiteral("The decimal delimiter already present!"), QStringLiteral("Warning!")};
        NumericEntryHooks hooks;
        const auto box = static_cast<SizeBox>(i);
        hooks.validate = [this, box](NumericEntry& e) { validateBox(box, e); };
        hooks.refused = [this](EntryRefusal why) {
            // Other refusals, and too-long text when no beep is configured, pass silently here.
            if (why == EntryRefusal::TooLong && beepsOnOverlongText()) ctx_.beep();
        };
        sizeEntries_[i] = new NumericEntry(ctx_, *sizeBoxes_[i], nullptr, entry, hooks, sizeBoxes_[i]);
    }
    // Closed, the dialog drops what was typed and not yet checked: shown again, its boxes hold the
    // sizes the layout last accepted.
    declarePanelDraft(*this, {}, [this] { dropDraft(); });
    connect(checkHeader_, &QCheckBox::clicked, this, [this](bool on) { headerChecked(on); });
    connect(checkCaption_, &QCheckBox::clicked, this, [this](bool on) { captionChecked(on); });
    // The frame, data-file, values and reference-frame boxes write straight into the host's shared
    // state (figure_ or state_); nothing else is updated when they change.
    connect(checkFrame_, &QCheckBox::clicked, this, [this](bool on) { figure_.PrintFrameFlag = on; });
    if (checkWrite_) connect(checkWrite_, &QCheckBox::clicked, this, [this](bool on) { state_.PrintWriteData = on; });
    if (checkValues_) {
        connect(checkValues_, &QCheckBox::clicked, this, [this](bool on) { state_.PrintWriteValues = on; });
    }
    if (checkInertial_) {
        // checkRelative_ is wired inside the checkInertial_ test because buildSizes makes both
        // boxes together or neither.
        connect(checkInertial_, &QCheckBox::clicked, this, [this](bool on) { state_.PrintInertialFlag = on; });
        connect(checkRelative_, &QCheckBox::clicked, this, [this](bool on) { state_.PrintRelativeFlag = on; });
    }
    connect(spinThickness_, &SpinButton::upClicked, this, [this] { spinUp(); });
    connect(spinThickness_, &SpinButton::downClicked, this, [this] { spinDown(); });
    // Called once every control it follows exists, so the "max" labels are rewritten from now on.
    followTheLargestSizes();
    connect(commandPrinter_, &QPushButton::clicked, this, [this] { choosePrinter(); });
    // Start runs the host's figure from the program's values: a box being edited in any of its
    // windows (an input panel left open) is checked first, and its warning stops Start there.
    commitEditedEntriesOnPress(*commandPrint_, [this] { printStart(); });
    if (commandEnd_) connect(commandEnd_, &QPushButton::clicked, this, [this] { endClicked(); });
    connect(commandEject_, &QPushButton::clicked, this, [this] { ejectSheet(); });
    // The Close button and the Закрыть menu item share cancelPrinting, so either one stops a
    // running figure the same way.
    connect(commandCancel_, &QPushButton::clicked, this, [this] { cancelPrinting(); });
    // The status strip is not a button; its click handler decides itself whether a reset is rung.
    pictureGo_->setOnClick([this] { statusStripClicked(); });
    connect(mnuClose_, &QAction::triggered, this, [this] { cancelPrinting(); });
    connect(mnuHelp_, &QAction::triggered, this, [this] { showHelp(); });
}

}  // namespace tessmoor
