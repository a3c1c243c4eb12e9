/*
 * Stands in for the platform services. Each override first records itself through Registra as a
 * Chiamata, a kind name with its arguments as strings, and then answers from the matching queue,
 * or with a fixed fallback once that queue is empty. Some calls also keep the full request (file
 * dialogs, menus, custom colours) or a result (clipboard image, printed pages). Printing paints
 * each page on an in-memory image, while writing a PDF goes through the real Qt code.
 */
#include "support/fakepiattaforma.h"

#include <QDialog>
#include <QPainter>
#include <utility>

#include "piattaforma/piattaformaqt.h"

namespace {
// Takes the next queued answer; an empty queue is left untouched and seVuota is returned.
template <typename T> T Prossima(QQueue<T> &coda, T seVuota)
{
    return coda.isEmpty() ? seVuota : coda.dequeue();
}

QString NomePulsanti(Pulsanti p)
{
    switch (p) {
    case Pulsanti::Ok: return QStringLiteral("Ok");
    case Pulsanti::SiNo: return QStringLiteral("SiNo");
    case Pulsanti::SiNoAnnulla: return QStringLiteral("SiNoAnnulla");
    }
    // Reached only for a value outside the enum's three members, and gives an empty name.
    return {};
}
} // namespace

QString NomeIcona(Icona icona)
{
    switch (icona) {
    case Icona::Nessuna: return QStringLiteral("nessuna");
    case Icona::Informazione: return QStringLiteral("informazione");
    case Icona::Avviso: return QStringLiteral("avviso");
    case Icona::Critico: return QStringLiteral("critico");
    case Icona::Domanda: return QStringLiteral("domanda");
    }
    return {};
}

void FakePiattaforma::Registra(Chiamata chiamata)
{
    // The call is appended before the hook runs, so allaChiamata already finds it in chiamate.
    chiamate.append(std::move(chiamata));
    if (allaChiamata)
        allaChiamata(chiamate.last());
}

QList<FakePiattaforma::Chiamata> FakePiattaforma::DiTipo(const QString &tipo) const
{
    QList<Chiamata> scelte;
    for (const Chiamata &c : chiamate)
        if (c.tipo == tipo)
            scelte.append(c);
    return scelte;
}

QStringList FakePiattaforma::Messaggi() const
{
    QStringList testi;
    for (const Chiamata &c : DiTipo(QStringLiteral("Messaggio")))
        testi.append(c.argomenti.mid(0, 2).join(u'|') + u'|' + c.argomenti.at(3));
    return testi;
}

Risposta FakePiattaforma::Messaggio(const QString &testo, const QString &titolo, Pulsanti pulsanti, Icona icona)
{
    Registra({QStringLiteral("Messaggio"), {testo, titolo, NomePulsanti(pulsanti), NomeIcona(icona)}});
    // Fallbacks when nothing is queued: Ok for Ok, No for SiNo, Annulla for SiNoAnnulla.
    const Risposta predefinita = pulsanti == Pulsanti::Ok ? Risposta::Ok
                                 : pulsanti == Pulsanti::SiNo ? Risposta::No : Risposta::Annulla;
    return Prossima(risposte, predefinita);
}

bool FakePiattaforma::ConfermaConClic(const QString &testo)
{
    Registra({QStringLiteral("ConfermaConClic"), {testo}});
    return Prossima(clicConferma, false);
}

std::optional<QString> FakePiattaforma::Domanda(const QString &testo, const QString &titolo, const QString &predefinito)
{
    Registra({QStringLiteral("Domanda"), {testo, titolo, predefinito}});
    return Prossima(domande, std::optional<QString>());
}

std::optional<SceltaFile> FakePiattaforma::ScegliFile(const DialogoFile &richiesta)
{
    Registra({QStringLiteral("ScegliFile"), {richiesta.titolo, richiesta.salva ? QStringLiteral("salva") : QStringLiteral("apri")}});
    dialoghiFile.append(richiesta);
    return Prossima(file, std::optional<SceltaFile>());
}

std::optional<Colore> FakePiattaforma::ScegliColore(Colore iniziale, ColoriPersonalizzati &personalizzati, bool espanso)
{
    Registra({QStringLiteral("ScegliColore"), {QString::number(iniziale), espanso ? QStringLiteral("espanso") : QString()}});
    // The colours are recorded as shown before any change; a queued coloriModificati entry
    // replaces them whether or not a colour is returned.
    coloriMostrati.append(personalizzati);
    if (!coloriModificati.isEmpty())
        personalizzati = coloriModificati.dequeue();
    return Prossima(colori, std::optional<Colore>());
}

int FakePiattaforma::Menu(QPoint globale, const QList<VoceMenu> &voci)
{
    Registra({QStringLiteral("Menu"), {QString::number(globale.x()), QString::number(globale.y())}});
    menu.append(voci);
    return Prossima(vociMenu, 0);
}

void FakePiattaforma::SuonaEffetto(int indice, bool asincrono)
{
    Registra({QStringLiteral("Suono"), {QString::number(indice), asincrono ? QStringLiteral("async") : QStringLiteral("sync")}});
}

void FakePiattaforma::Beep(int frequenza, int millisecondi)
{
    Registra({QStringLiteral("Beep"), {QString::number(frequenza), QString::number(millisecondi)}});
}

void FakePiattaforma::BeepSistema()
{
    Registra({QStringLiteral("BeepSistema"), {}});
}

void FakePiattaforma::Pronuncia(const QString &testo)
{
    Registra({QStringLiteral("Pronuncia"), {testo}});
}

int FakePiattaforma::EseguiDialogo(QDialog &dialogo)
{
    Registra({QStringLiteral("Dialogo"), {QString::fromLatin1(dialogo.metaObject()->className())}});
    // The hook acts on the dialog before the queued result is taken; that result is 0 when none is
    // queued.
    if (dialogoAperto)
        dialogoAperto(dialogo);
    return Prossima(esitiDialoghi, 0);
}

void FakePiattaforma::CopiaImmagine(const QImage &immagine)
{
    Registra({QStringLiteral("CopiaImmagine"), {}});
    appunti = immagine;
}

bool FakePiattaforma::ApriIndirizzo(const QUrl &indirizzo)
{
    Registra({QStringLiteral("ApriIndirizzo"), {indirizzo.toString()}});
    return Prossima(esitiIndirizzi, true);
}

QStringList FakePiattaforma::Stampanti()
{
    Registra({QStringLiteral("Stampanti"), {}});
    return stampanti;
}

QSizeF FakePiattaforma::AreaStampabile(const QString &stampante)
{
    Registra({QStringLiteral("AreaStampabile"), {stampante}});
    return areaStampabile;
}

std::optional<QString> FakePiattaforma::StampaDocumento(const QString &stampante, int pagine, const DisegnaDocumento &disegna)
{
    Registra({QStringLiteral("StampaPagina"), {stampante}});
    // A queued failure is returned once and then cleared, and no page is painted.
    if (erroreStampa)
        return std::exchange(erroreStampa, std::nullopt);
    for (int numero = 0; numero < pagine; ++numero) {
        // The pixel size is the area times 4, so the default 200 × 287 mm gives 800 × 1148 pixels.
        QImage pagina((areaStampabile * PixelPerMm).toSize(), QImage::Format_RGB32);
        pagina.fill(Qt::white);
        // Fonts take their size from the page's resolution, as on paper.
        pagina.setDotsPerMeterX(PixelPerMm * 1000);
        pagina.setDotsPerMeterY(PixelPerMm * 1000);
        QPainter pittore(&pagina);
        disegna(pittore, areaStampabile, numero);
        // The painter is ended before the page is kept, so the stored image holds the finished
        // drawing.
        pittore.end();
        pagineStampate.append(pagina);
    }
    return std::nullopt;
}

std::optional<QString> FakePiattaforma::ScriviPdfDocumento(const QString &percorso, int pagine, const DisegnaDocumento &disegna)
{
    Registra({QStringLiteral("ScriviPdf"), {percorso}});
    if (erroreStampa)
        return std::exchange(erroreStampa, std::nullopt);
    // Unlike printing, this writes a real file through PiattaformaQt and keeps no page in
    // pagineStampate.
    return PiattaformaQt::DocumentoPdf(percorso, pagine, disegna);
}
