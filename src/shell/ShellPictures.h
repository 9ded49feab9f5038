// The pictures of the shell: the start-up picture and the construction pictures of the main
// window's picture buttons.
#pragma once

#include <QImage>
#include <QSize>

// The start-up picture, drawn at the given pixel size.
QImage StartupPicture(QSize size);

// The picture of a machine construction (0-11) for the main window's button: the sample
// catalogue's drawing from the program folder when it is there, else a plain drawing of our own.
QImage ConstructionPicture(int machineType, QSize size);
