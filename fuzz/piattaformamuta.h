#pragma once

#include <QStringList>

#include "piattaforma/piattaforma.h"

// Platform services for code driven without a user: every question gets the answer of a user
// who cancels, nothing is shown or played, and the titles of the messages are kept so the
// caller can check which ones came.
class PiattaformaMuta : public Piattaforma {
public:
    QStringList titoli;

    Risposta Messaggio(const QString &, const QString &titolo, Pulsanti, Icona) override
    {
        titoli.append(titolo);
        return Risposta::Annulla;
    }
    bool ConfermaConClic(const QString &) override { return false; }
    std::optional<QString> Domanda(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<SceltaFile> ScegliFile(const DialogoFile &) override { return {}; }
    std::optional<Colore> ScegliColore(Colore, ColoriPersonalizzati &, bool) override { return {}; }
    int Menu(QPoint, const QList<VoceMenu> &) override { return 0; }
    void SuonaEffetto(int, bool) override {}
    void Beep(int, int) override {}
    void BeepSistema() override {}
    void Pronuncia(const QString &) override {}
    int EseguiDialogo(QDialog &) override { return 0; }
    void CopiaImmagine(const QImage &) override {}
    bool ApriIndirizzo(const QUrl &) override { return false; }
};
