#pragma once
// The panel's preview picture: a picture that keeps a background layer (the star field) under
// the schematic, so that each redraw of the schematic starts from the background again.

#include <QImage>

#include "common/ui/picture_box.h"

namespace threebody {

class SettingsPreviewPicture final : public tessmoor::PictureBox {
public:
    explicit SettingsPreviewPicture(QWidget* parent = nullptr) : tessmoor::PictureBox(parent) {}

    // What the picture holds now becomes its background.
    void keepAsBackground();
    // Removes everything drawn since the background was kept; a picture without a background
    // is cleared in its back colour.
    void clearToBackground();

private:
    QImage background_;
};

}  // namespace threebody
