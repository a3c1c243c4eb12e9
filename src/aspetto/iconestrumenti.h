#pragma once

#include <QCursor>
#include <QIcon>

// The pictures of the drawing tools, shared by the drawing board and the icon editor. Tools:
// 0 pencil, 1 line, 2 rectangle, 3 ellipse, 4 bucket, 5 eraser, 6 airbrush, 8 colour picker.

// The tool button's picture, for a button that shows it `ingrandimento` times its 24-pixel
// design size; a null icon for a tool without a button.
QIcon IconaStrumento(int strumento, double ingrandimento = 1);
// The pointer over the drawing while the tool is chosen; the arrow for an unknown tool.
QCursor CursoreStrumento(int strumento);
