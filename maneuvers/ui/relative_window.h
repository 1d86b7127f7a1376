#pragma once
// pellizo's second window `Form_Rel`: the ship's motion seen from the station, in the global
// view (the whole neighbourhood of the orbit) or the local one (about the ship), with zoom,
// erase and close. Its picture is drawn by the main window's tick through RelativePicture.

#include <QMainWindow>

#include <memory>

#include "common/core/uniform_random.h"
#include "maneuvers/draw/relative_picture.h"

namespace tessmoor {
class AppContext;
class PictureBox;
class RunWindowKit;
}  // namespace tessmoor

namespace maneuvers {

class ManeuverPicture;
struct ViewOptions;

class RelativeWindow : public QMainWindow {
public:
    RelativeWindow(tessmoor::AppContext& ctx, ManeuverShared& s, tessmoor::UniformRandom& random,
                   const ManeuverPicture& main, const ViewOptions& options);
    ~RelativeWindow() override;

    // (1 + MaxHeight)/(1 + h0) at start-up: the global view's default scale keeps it.
    void setShownRadius(double radius) { shownRadius_ = radius; }
    // The main window's context menu opens over this window and its picture, and F1 here opens
    // the main window's help topic.
    void useContextMenuOf(tessmoor::RunWindowKit& kit);

    void ScaleDefault();
    void ScaleFromExtents();
    // The scale the window shows by: from the extents once a flight recorded them, else the
    // default, worked out again from the record.
    void ScaleAsShown();
    // The extents that show the global view again as it stands: the record's own while the
    // picture is fitted to them, else the square its default scale shows. The local view follows
    // the ship: it keeps what the global view would take.
    PlaneExtents shownExtents() const;
    // The caption with the scale ratio, stars, Earth, trace, station and ship.
    void Redraw();
    // The view commands of the window's menu.
    void ChooseView(bool global);
    void Zoom(double factor);
    void CloseView();
    // The caption after a zoom of the main picture.
    void ShowMainZoomCaption();

    RelativePicture& figure() { return *figure_; }
    tessmoor::PictureBox& picture() { return *picture_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString ratioText() const;
    void applyGeometry(const RelativeGeometry& g);

    tessmoor::AppContext& ctx_;
    ManeuverShared& s_;
    tessmoor::UniformRandom& random_;
    const ManeuverPicture& main_;
    const ViewOptions& options_;
    tessmoor::PictureBox* picture_ = nullptr;
    tessmoor::RunWindowKit* mainKit_ = nullptr;
    std::unique_ptr<RelativePicture> figure_;
    double shownRadius_ = 1.047;
};

}  // namespace maneuvers
