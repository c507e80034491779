#pragma once

#include <QImage>

// Pictures of the About and new-version windows, drawn in code.
namespace ExtrasArtwork {

// The 80 x 15 banner of the Roamsuite distribution.
QImage distributionBanner();
// The 48 x 48 picture of a parcel on a page, shown by the new-version check.
QImage parcelPicture();

} // namespace ExtrasArtwork
