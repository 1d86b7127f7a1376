// The panel's window and controls, placed in twips as the profile gives them.

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/entry_row.h"
#include "common/ui/fonts.h"
#include "common/ui/named_controls.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/palette_colour.h"
#include "common/ui/panel_draft.h"
#include "common/ui/window_kit.h"
#include "threebody/ui/settings_panel.h"
#include "threebody/ui/settings_preview_widget.h"

namespace threebody {

namespace {

// Within the frame of the origin options.
constexpr int kOptionLeft = 120;
// Twips, like every placement in this file: each origin option is this wide inside its frame, and
// the frame checks and the origin options are all this tall.
constexpr int kOptionWidth = 4560;
constexpr int kChoiceHeight = 255;
constexpr int kCheckWidth = 2295;

// Word wrap is on by default so that a long profile text stays within the item's twips width; the
// panel's title turns it off again.
QLabel* MakeLabel(QWidget* parent, const LabelItem& item) {
    auto* label = tessmoor::placeNamed(new QLabel(item.text, parent), item.name, item.left, item.top, item.width,
                                       item.height);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// With CustomizeWindowHint, only the hints listed here give the window buttons, and the size is
// fixed below.
SettingsPanel::SettingsPanel(ViewsHost& host, ViewsPort& views, const SettingsPanelProfile& profile,
                             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      host_(host),
      views_(views),
      profile_(profile) {
    setObjectName(QStringLiteral("Form_Settings"));
    setWindowTitle(profile_.windowCaption);
    setFont(tessmoor::programFont("MS Sans Serif", 7.8, true));
    // Made before the rows, because every box's storedValue hook reads its value from the draft.
    draft_ = host_.sim().NewDraft();
    BuildForm();
    BuildEntryRows();
    BuildMenus();

    // The profile's width and height are the client area's alone: the menu bar's own height is
    // added above it, and the fixed size covers both.
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const int menuHeight = menuBar_->sizeHint().height();
    const QRect clientArea = scale.toPixels(0, 0, profile_.widthTwips, profile_.heightTwips);
    client_->setGeometry(0, menuHeight, clientArea.width(), clientArea.height());
    menuBar_->setGeometry(0, 0, clientArea.width(), menuHeight);
    setFixedSize(clientArea.width(), clientArea.height() + menuHeight);
    // Only the top-left corner of this 1×1 twips rectangle is used, so the profile's left and top
    // place the window.
    const QRect place = scale.toPixels(profile_.leftTwips, profile_.topTwips, 1, 1);
    move(place.topLeft());
    // Gives the common kit the draft's take and drop, so that a command of another window can
    // commit or discard what the boxes hold.
    tessmoor::declarePanelDraft(*this, [this] { takeDraft(); }, [this] { dropDraft(); });
}

SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::BuildForm() {
    menuBar_ = new QMenuBar(this);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("SettingsClient"));

    preview_ = new SettingsPreviewPicture(client_);
    preview_->setObjectName(QStringLiteral("Pic_Settings"));
    // Black and cleared until the first activation paints it with the sky colour.
    tessmoor::placeInTwips(*preview_, 120, 120, 2295, 3015);
    preview_->setBackColor(tessmoor::colors::black);
    preview_->clear();

    QLabel* title = MakeLabel(client_, profile_.title);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(false);
    title->setFont(tessmoor::programFont("Tahoma", 9));
    title->setAutoFillBackground(true);
    tessmoor::setPaletteColour(*title, QPalette::WindowText, QColor(0, 0, 192));
    tessmoor::setPaletteColour(*title, QPalette::Window, QColor(255, 255, 128));

    tessmoor::setPaletteColour(*MakeLabel(client_, profile_.framesPrompt), QPalette::WindowText, tessmoor::kTitleMaroon);

    QLabel* parameters = MakeLabel(client_, profile_.parametersTitle);
    parameters->setAlignment(Qt::AlignCenter);
    tessmoor::setPaletteColour(*parameters, QPalette::WindowText, tessmoor::kTitleMaroon);

    // Matched by index to profile_.frameChecks, so the profile must list the frames in this order:
    // centre, geo, helio.
    std::array<QCheckBox**, 3> checks{&checkCenter_, &checkGeo_, &checkHelio_};
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const ChoiceItem& choice = profile_.frameChecks[i];
        auto* box = new QCheckBox(choice.text, client_);
        box->setObjectName(QString::fromLatin1(choice.name));
        tessmoor::placeInTwips(*box, 120, choice.top, kCheckWidth, kChoiceHeight);
        *checks[i] = box;
    }

    okButton_ = new QPushButton(profile_.okText, client_);
    okButton_->setObjectName(QStringLiteral("Command_Ok"));
    okButton_->setToolTip(profile_.okTip);
    tessmoor::placeInTwips(*okButton_, 240, 5280, 975, 375);
    // The press first commits the edited boxes, then checks the mass ratio against the origin;
    // when the check fails, nothing is applied and the panel stays open.
    tessmoor::commitEditedEntriesOnPress(*okButton_, [this] {
        if (OriginTakesMassRatio()) ApplyParameters();
    });
    // The same check guards commands from outside the panel, so the record never takes a
    // light-star origin with too small a mass ratio by that route either.
    tessmoor::declareValuesTogetherCheck(*this, tessmoor::ValuesCheckReach::OutsideThePanel,
                                         [this] { return OriginTakesMassRatio(); });

    cancelButton_ = new QPushButton(profile_.cancelText, client_);
    cancelButton_->setObjectName(QStringLiteral("Command_Cancel"));
    cancelButton_->setToolTip(profile_.cancelTip);
    tessmoor::placeInTwips(*cancelButton_, 1440, 5280, 975, 375);
    // A click on Закрыть leaves the focus in the box: the text typed there is thrown away with
    // the rest, so leaving the box must not check it first (a warning would eat the click and
    // keep the panel open). Tab still reaches the button.
    cancelButton_->setFocusPolicy(Qt::TabFocus);
    // Drops the draft and accepts the record's values, which also restarts the run with them.
    connect(cancelButton_, &QPushButton::clicked, this, [this] { RestoreParameters(); });

    // The doorbell is rung by code only (RefreshSettingsPanel); it never takes the focus.
    doorbell_ = new QWidget(client_);
    doorbell_->setObjectName(QStringLiteral("Picture1"));
    doorbell_->setFocusPolicy(Qt::NoFocus);
    tessmoor::placeInTwips(*doorbell_, profile_.doorbellLeft, profile_.doorbellTop, 135, 135);

    auto* frame = new QGroupBox(profile_.originFrameCaption, client_);
    frame->setObjectName(QStringLiteral("Frame3D1"));
    frame->setToolTip(profile_.originFrameTip);
    tessmoor::placeInTwips(*frame, 2640, 1560, 4812, 1212);
    // Parallel to the options below and to profile_.originOptions: Geo stands for the light-star
    // origin and Helio for the heavy one, as SetOriginOption maps them back.
    const std::array<int, 3> origins{origin::Centre, origin::Light, origin::Heavy};
    std::array<QRadioButton**, 3> options{&optionCenter_, &optionGeo_, &optionHelio_};
    for (std::size_t i = 0; i < options.size(); ++i) {
        const ChoiceItem& choice = profile_.originOptions[i];
        auto* option = new QRadioButton(choice.text, frame);
        option->setObjectName(QString::fromLatin1(choice.name));
        tessmoor::placeInTwips(*option, kOptionLeft, choice.top, kOptionWidth, kChoiceHeight);
        const int originCode = origins[i];
        // Only a user's click emits clicked; SetOriginOption's setChecked does not, so syncing the
        // options from the draft never converts the inputs.
        connect(option, &QRadioButton::clicked, this, [this, originCode] { ConvertInputOrigin(originCode); });
        *options[i] = option;
    }
}

void SettingsPanel::BuildEntryRows() {
    // The caption over the units, beside them the box and the bar.
    tessmoor::EntryRowLayout layout;
    layout.caption = {2760, -60, 2500, 225};
    layout.units = {2760, 165, 2500, 225};
    layout.box = {5280, 0, 855, 285};
    layout.bar = {6120, 0, 1335, 285};
    layout.unitsFont = tessmoor::programFont("Tahoma", 7.8);
    for (int i = 0; i < kPanelFieldCount; ++i) {
        const auto field = static_cast<PanelField>(i);
        tessmoor::NumericEntryHooks hooks;
        // storedValue returns the draft's value, so a box that is left with a partial text shows
        // that value again.
        hooks.changed = [this, field](tessmoor::NumericEntry&, const QString& text) { OnBoxChanged(field, text); };
        hooks.storedValue = [this, field] { return FieldValue(field); };
        // Only the distance row has a validation hook; the other rows rely on their change hook
        // alone.
        if (field == PanelField::Distance)
            hooks.validate = [this](tessmoor::NumericEntry&) { ValidateDistanceInput(); };
        const tessmoor::PlacedEntryRow placed =
            tessmoor::placeEntryRow(host_.context(), *client_, layout, profile_.rows[i], std::move(hooks));
        // Kept so that ShowDistanceCaption can retitle the distance row by origin, and so that
        // Load can put the profile's units text under the planet speed.
        if (field == PanelField::Distance) distanceCaption_ = placed.caption;
        if (field == PanelField::PlanetSpeed) unitsCaption_ = placed.units;
        entries_[i] = placed.entry;
    }
}

// Closing the panel from its title bar ends the program. The event is ignored so that the quit,
// not Qt, decides what closes.
void SettingsPanel::closeEvent(QCloseEvent* event) {
    event->ignore();
    host_.QuitProgram();
}

}  // namespace threebody
