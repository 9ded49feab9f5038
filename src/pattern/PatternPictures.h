// The pictures of the operation pattern and speed profile screens, drawn simply: a block
// moving horizontally, up an inclined plane or vertically, the outline of the speed profile
// with its numbered times, and the mark on the OK button.
#pragma once

#include <QImage>
#include <QSize>

enum class MotionPicture { Horizontal, Inclined, Vertical };

QImage DrawMotionPicture(MotionPicture kind, QSize size);
// The forward part above the time axis (up to speed 1, on to speed 2, down to 0, times 1 to
// 6) and the reverse part below it (times 7 to 12).
QImage DrawProfilePicture(QSize size);
QImage DrawOkMark(QSize size);
