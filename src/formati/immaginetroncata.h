#pragma once

#include <QByteArray>

class QIODevice;

// Whether a picture file of the reader's format ("bmp", "gif", "jpeg") ends before its picture
// does. Qt's readers give what they decoded of such a file, without an error: a bitmap's
// missing rows black, a GIF's or a JPEG's missing part grey. A file is cut when it is shorter
// than the rows its bitmap header promises (run-length bitmaps tell no size and pass), when a
// GIF lacks its trailer, or when a JPEG has no end marker after its last scan. Other formats
// pass; their readers report a cut file themselves.
bool ImmagineTroncata(QIODevice &file, const QByteArray &formato);
