#pragma once
// The application's own pictures, each reached through an accessor of its own name and loaded by
// its resource number on the first request, then kept for the rest of the run. The pictures are
// drawn by the program itself (dice faces, the splash backdrop, arrows, a folder), so nothing is
// read from disk.
#include <QPixmap>

namespace AppPictures {

// The picture with that resource number, drawn afresh; a null pixmap for a number that names none.
// The accessors below call it once per picture.
QPixmap Load(int resourceNumber);

// How many times Load has drawn a picture (tests check that pictures are kept).
int LoadCount();

} // namespace AppPictures

QPixmap TwentySided();        // 168
QPixmap TwelveSided();        // 169
QPixmap TenSide();            // 170
QPixmap SixSided();           // 171
QPixmap HundredSide();        // 172
QPixmap FourSided();          // 173
QPixmap EightSided();         // 174
QPixmap QZsplashGraphic();    // 175, 641 x 550, the backdrop of the about and splash window
QPixmap Arrow();              // 176
QPixmap SmallerFolderIcon();  // 178, white drawn transparent
QPixmap UpDirArrow();         // 179, white drawn transparent
