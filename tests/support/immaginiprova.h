#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

// A picture with a palette: 256 colours strewn at random, the same on every run, so a reduced
// copy holds far more than 256 colours and any step back into a palette shows.
QImage TavolozzaSparsa(QSize dimensione);

// How far two pictures of one size differ: the largest difference of a channel of a pixel.
int DifferenzaMassima(const QImage &a, const QImage &b);

// An icon file with several images, built from single-image icon files: their directory
// entries gathered in one directory, each pointing at its own image data.
QByteArray IcoMultipla(const QList<QByteArray> &singole);

// The picture's file bytes in the format given ("BMP", "PNG"...).
QByteArray Codificata(const QImage &immagine, const char *formato);
