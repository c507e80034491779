#pragma once

// Reads the pictures the widget style draws from its resources (the Fusion group box frame) with
// the built-in PNG reader and keeps them where the style looks for them first, Qt's pixmap cache.
// Left to the style, the first group box shown asks every image format plugin whether it can
// read the picture, which loads them all. Once per process; a cache that has since let the
// pictures go only costs the style its own read again.
void cacheStylePictures();
