#pragma once

#include <QString>

class ProgramFolder;

// The file of a skin's picture: first in the skin's own folder under Data\frm (named by
// "foloder" in its definition), then among the shared pictures of Data\frm, each as .bmp,
// .jpg, .gif. Empty when there is none, and for a skin whose name or folder would lead out of
// Data\frm.
// The empty skin name is the default skin, whose pictures are the shared ones.
QString SkinPicture(const ProgramFolder &folder, const QString &skinName, const QString &pictureName);
