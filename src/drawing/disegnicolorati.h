#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

struct EsitoConservazione {
    QString percorso; // the file written, empty on failure
    QString errore;   // where and why it could not be written
};

// The name of a kept drawing: the card's title and the minute, as "Il bosco 2026-12-13 10.42".
QString NomeDisegnoColorato(const QString &titolo, const QDateTime &quando);

// Writes the drawing as a PNG named `nome`, never over an existing file, into the first of
// `cartelle` that takes it (made when missing).
EsitoConservazione ConservaDisegno(const QImage &disegno, const QString &nome, const QStringList &cartelle);

// The first of `cartelle` that exists or can be made and takes a new file; empty when none does.
QString CartellaScrivibile(const QStringList &cartelle);
