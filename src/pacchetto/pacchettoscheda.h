#pragma once

#include <QString>
#include <QStringList>

// The card package, a ".crdz" file: a ZIP archive holding
//   manifest.json        format version, program version, title, and every other entry with its
//                        size and SHA-256
//   Schede/<name>.crd    the card, naming its pictures "..\Icone\<picture>" and its page
//                        "..\Disegni\<page>", the card format's own relative form
//   Icone/<picture>      each line picture the card uses, once
//   Disegni/<page>       the card's background page, when it has one

// The pictures and page the card names that are not on disk, as the card stores them.
QStringList ImmaginiMancanti(const QString &percorsoScheda, const QString &cartellaBase);

// Packs the card at percorsoScheda with the pictures and page it finds into a package at
// uscita: "" on success, else the reason. A line whose picture is missing keeps its path.
QString CreaPacchetto(const QString &percorsoScheda, const QString &cartellaBase, const QString &uscita);

struct PacchettoAperto {
    QString errore; // "" on success
    QString scheda; // the card unpacked, in Schede/
};

// Checks every entry of the package before anything is written, then unpacks it into the base
// folder: the card into Schede/, its pictures into Icone/<card title>/, its page into Disegni/.
// A file already there with the same content is used again; one with the same name and other
// content is left alone and the new file takes a free name, the card pointing to it. A package
// that fails a check gives "Pacchetto non valido: <reason>." and writes nothing.
PacchettoAperto ApriPacchetto(const QString &pacchetto, const QString &cartellaBase);
