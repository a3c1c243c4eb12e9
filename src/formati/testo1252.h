#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

// Card files and the INI hold Windows-1252; in memory every text is a QString.

QString DaWindows1252(const QByteArray &byte);
// nullopt when the text holds a character Windows-1252 cannot represent.
std::optional<QByteArray> AWindows1252(const QString &testo);
// The first character that Windows-1252 cannot hold, or a null QChar.
QChar PrimoCarattereNon1252(const QString &testo);

// Capitals and small letters as Windows-1252 pairs them (à/À, š/Š, ÿ/Ÿ); ß and µ stay.
QChar Maiuscola1252(QChar c);
QChar Minuscola1252(QChar c);
QString Maiuscole1252(const QString &testo);
QString Minuscole1252(const QString &testo);
// The first letter in capitals, the rest as it is: an Italian title from a file's name.
QString PrimaMaiuscola1252(const QString &testo);
