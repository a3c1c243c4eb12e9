#pragma once

#include <QImage>
#include <QSize>

// A picture with a palette: 256 colours strewn at random, the same on every run, so a reduced
// copy holds far more than 256 colours and any step back into a palette shows.
QImage TavolozzaSparsa(QSize dimensione);

// How far two pictures of one size differ: the largest difference of a channel of a pixel.
int DifferenzaMassima(const QImage &a, const QImage &b);
