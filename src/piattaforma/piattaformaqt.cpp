#include "piattaforma/piattaformaqt.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPluginLoader>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <utility>

#include "piattaforma/filtrifile.h"
#include "piattaforma/uscitaaudio.h"

namespace {
QMessageBox::Icon IconaQt(Icona icona)
{
    switch (icona) {
    case Icona::Nessuna: break;
    case Icona::Informazione: return QMessageBox::Information;
    case Icona::Avviso: return QMessageBox::Warning;
    case Icona::Critico: return QMessageBox::Critical;
    case Icona::Domanda: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons PulsantiQt(Pulsanti pulsanti)
{
    switch (pulsanti) {
    case Pulsanti::Ok: break;
    case Pulsanti::SiNo: return QMessageBox::Yes | QMessageBox::No;
    case Pulsanti::SiNoAnnulla: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A painter on the device that hands it each page from the top-left of the printable area;
// the error description when it cannot start, turn a page or finish.
std::optional<QString> DisegnaSu(QPagedPaintDevice &dispositivo, QSizeF areaMm, int pagine,
                                 const DisegnaDocumento &disegna, const QString &errore)
{
    QPainter pittore;
    if (!pittore.begin(&dispositivo))
        return errore;
    for (int pagina = 0; pagina < pagine; ++pagina) {
        if (pagina > 0 && !dispositivo.newPage())
            return errore;
        disegna(pittore, areaMm, pagina);
    }
    if (!pittore.end())
        return errore;
    return std::nullopt;
}

// The layout is meant for portrait pages, on the paper the printer is set up with.
void Prepara(QPrinter &stampante, const QString &nome)
{
    stampante.setPrinterName(nome);
    stampante.setPageOrientation(QPageLayout::Portrait);
    stampante.setFullPage(false);
}

// Widens a message box so its whole title fits beside the title bar's icon and buttons, which
// Qt's own estimate leaves out: a long warning title must not be cut. The box sizes itself to
// its layout whenever that changes, so the room is taken in the layout.
void LasciaSpazioAlTitolo(QMessageBox &scatola)
{
    auto *griglia = qobject_cast<QGridLayout *>(scatola.layout());
    if (!griglia)
        return;
    QFont grassetto = scatola.font();
    grassetto.setBold(true);
    // The window system shows the program's name after any other title.
    QString titolo = scatola.windowTitle();
    if (const QString programma = QGuiApplication::applicationDisplayName(); !titolo.contains(programma))
        titolo += QStringLiteral(" \u2014 ") + programma;
    int larghezza = QFontMetrics(grassetto).horizontalAdvance(titolo) + PiattaformaQt::MarginiTitolo;
    if (const QScreen *schermo = scatola.screen())
        larghezza = std::min(larghezza, schermo->availableGeometry().width());
    griglia->addItem(new QSpacerItem(larghezza, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), griglia->rowCount(), 0, 1,
                     griglia->columnCount());
}

// An empty title means the program's own, as the platform's boxes show by default.
QString Titolo(const QString &titolo)
{
    return titolo.isEmpty() ? QGuiApplication::applicationDisplayName() : titolo;
}
} // namespace

QStringList PiattaformaQt::CartelleAudio()
{
    const QDir programma(QCoreApplication::applicationDirPath());
    return {programma.path(), QDir::cleanPath(programma.filePath(QStringLiteral(VELUMBO_CARTELLA_AUDIO)))};
}

PiattaformaQt::PiattaformaQt(const std::array<QByteArray, 6> &suoni, QWidget *proprietario,
                             const QStringList &cartelleAudio)
    : proprietario(proprietario), cartelleAudio(cartelleAudio)
{
    std::transform(suoni.begin(), suoni.end(), effetti.begin(), LeggiWav);
}

PiattaformaQt::~PiattaformaQt()
{
    if (audio && *audio)
        (*audio)->Chiudi();
}

void PiattaformaQt::ImpostaProprietario(QWidget *finestra)
{
    proprietario = finestra;
}

QWidget *PiattaformaQt::ImpostaFinestraDialoghi(QWidget *finestra)
{
    return std::exchange(finestraDialoghi, finestra).data();
}

// A dialog belongs to the window it was asked from: a modal dialog (the settings, say), the
// window asking its own question, or the active window, such as the icon editor. So the window
// system keeps it above that window and gives the keyboard back to it once the dialog closes.
QWidget *PiattaformaQt::Proprietario() const
{
    if (QWidget *modale = QApplication::activeModalWidget())
        return modale;
    if (finestraDialoghi)
        return finestraDialoghi;
    if (QWidget *attiva = QApplication::activeWindow())
        return attiva;
    return proprietario;
}

Risposta PiattaformaQt::Messaggio(const QString &testo, const QString &titolo, Pulsanti pulsanti, Icona icona)
{
    QMessageBox scatola(IconaQt(icona), Titolo(titolo), testo, PulsantiQt(pulsanti), Proprietario());
    scatola.setDefaultButton(pulsanti == Pulsanti::Ok ? QMessageBox::Ok : QMessageBox::Yes);
    LasciaSpazioAlTitolo(scatola);
    switch (scatola.exec()) {
    case QMessageBox::Ok: return Risposta::Ok;
    case QMessageBox::Yes: return Risposta::Si;
    case QMessageBox::No: return Risposta::No;
    case QMessageBox::Cancel: return Risposta::Annulla;
    default: break;
    }
    // Closed without a button: the answer that changes nothing.
    return pulsanti == Pulsanti::Ok ? Risposta::Ok : pulsanti == Pulsanti::SiNo ? Risposta::No : Risposta::Annulla;
}

bool PiattaformaQt::ConfermaConClic(const QString &testo)
{
    QMessageBox scatola(QMessageBox::Question, Titolo(QString()), testo, QMessageBox::NoButton, Proprietario());
    // Without a mnemonic, the focus or the default, no key presses "Sì": not a letter, not Tab
    // then Space, not Enter. Enter and Escape answer no.
    QPushButton *si = scatola.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
    si->setFocusPolicy(Qt::NoFocus);
    si->setAutoDefault(false);
    QPushButton *no = scatola.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    scatola.setDefaultButton(no);
    scatola.setEscapeButton(no);
    LasciaSpazioAlTitolo(scatola);
    scatola.exec();
    return scatola.clickedButton() == si;
}

std::optional<QString> PiattaformaQt::Domanda(const QString &testo, const QString &titolo, const QString &predefinito)
{
    QInputDialog dialogo(Proprietario());
    dialogo.setWindowTitle(Titolo(titolo));
    dialogo.setLabelText(testo);
    dialogo.setTextValue(predefinito);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.textValue();
}

std::optional<SceltaFile> PiattaformaQt::ScegliFile(const DialogoFile &richiesta)
{
    QFileDialog dialogo(Proprietario(), richiesta.titolo, richiesta.cartella);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(richiesta.salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(richiesta.salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filtri = FiltriQt(richiesta.filtri);
    dialogo.setNameFilters(filtri);
    if (!filtri.isEmpty())
        dialogo.selectNameFilter(filtri.at(std::clamp<qsizetype>(richiesta.indiceFiltro, 0, filtri.size() - 1)));
    dialogo.setDefaultSuffix(richiesta.estensione.startsWith(u'.') ? richiesta.estensione.mid(1) : richiesta.estensione);
    // A name typed without extension takes the one of the filter left selected, so the file
    // the dialog asks before replacing is the one written.
    if (richiesta.salva && !richiesta.estensione.isEmpty()) {
        const auto seguiFiltro = [&dialogo](const QString &filtro) {
            if (const QString estensione = EstensioneFiltro(filtro); !estensione.isEmpty())
                dialogo.setDefaultSuffix(estensione);
        };
        seguiFiltro(dialogo.selectedNameFilter());
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, seguiFiltro);
    }
    if (!richiesta.nomeIniziale.isEmpty())
        dialogo.selectFile(richiesta.nomeIniziale);
    // Every column shows whole, where Qt's own widths cut names, sizes and dates short: in a
    // window wide enough for them on most screens, else with a scroll bar.
    if (auto *vista = dialogo.findChild<QTreeView *>(QStringLiteral("treeView")))
        vista->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (const QScreen *schermo = dialogo.screen())
        dialogo.resize(dialogo.size().expandedTo(schermo->availableSize() * 3 / 4));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    return SceltaFile{dialogo.selectedFiles().constFirst(), int(std::max<qsizetype>(0, filtri.indexOf(dialogo.selectedNameFilter())))};
}

// Qt's dialog always shows its custom colours, so the expanded form needs nothing.
std::optional<Colore> PiattaformaQt::ScegliColore(Colore iniziale, ColoriPersonalizzati &personalizzati, bool)
{
    const int quanti = std::min<int>(QColorDialog::customCount(), int(personalizzati.size()));
    for (int i = 0; i < quanti; ++i)
        QColorDialog::setCustomColor(i, AQColor(personalizzati[i]));
    QColorDialog dialogo(AQColor(iniziale), Proprietario());
    dialogo.setOption(QColorDialog::DontUseNativeDialog);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    for (int i = 0; i < quanti; ++i)
        personalizzati[i] = DaQColor(QColorDialog::customColor(i));
    return DaQColor(dialogo.selectedColor());
}

int PiattaformaQt::Menu(QPoint globale, const QList<VoceMenu> &voci)
{
    QMenu menu(Proprietario());
    QList<QAction *> azioni;
    for (const VoceMenu &voce : voci) {
        QAction *azione = voce.separatore ? menu.addSeparator() : menu.addAction(voce.testo);
        if (!voce.separatore) {
            azione->setCheckable(voce.spuntata);
            azione->setChecked(voce.spuntata);
            azione->setEnabled(!voce.disabilitata);
        }
        azioni.append(azione);
    }
    return int(azioni.indexOf(menu.exec(globale))) + 1;
}

void PiattaformaQt::SuonaEffetto(int indice, bool asincrono)
{
    if (indice >= 0 && indice < int(effetti.size()) && effetti[indice])
        Suona(*effetti[indice], asincrono);
}

void PiattaformaQt::Beep(int frequenza, int millisecondi)
{
    Suona(Tono(frequenza, millisecondi), false);
}

// Qt Multimedia and the libraries under it take longer to load than the first frame takes to
// paint, so they come with the first sound; without the plugin the program is silent.
UscitaAudio *PiattaformaQt::Audio()
{
    if (!audio) {
        audio = nullptr;
        for (const QString &cartella : std::as_const(cartelleAudio)) {
            QPluginLoader modulo(QDir(cartella).filePath(QStringLiteral("velumbo_audio")));
            if ((*audio = qobject_cast<UscitaAudio *>(modulo.instance())))
                break;
        }
    }
    return *audio;
}

void PiattaformaQt::Suona(const FormatoWav &suono, bool asincrono)
{
    const int durata = DurataMs(suono);
    UscitaAudio *uscita = Audio();
    if (!uscita || !uscita->Avvia(suono, durata) || asincrono)
        return;
    // Qt's state signal may never come (a device that stalls), so wait for the length the
    // header gives; nothing but the local loop is touched afterwards, so re-entry is harmless.
    QEventLoop attesa;
    QTimer::singleShot(durata, &attesa, &QEventLoop::quit);
    attesa.exec();
}

void PiattaformaQt::CopiaImmagine(const QImage &immagine)
{
    QGuiApplication::clipboard()->setImage(immagine);
}

bool PiattaformaQt::ApriIndirizzo(const QUrl &indirizzo)
{
    return QDesktopServices::openUrl(indirizzo);
}

void PiattaformaQt::BeepSistema()
{
    QApplication::beep();
}

QStringList PiattaformaQt::ArgomentiVoce(const QString &testo)
{
    return {QStringLiteral("-v"), QStringLiteral("it"), QStringLiteral("--"), testo};
}

// espeak-ng runs on its own: nothing waits for it, and a missing one is no error.
void PiattaformaQt::Pronuncia(const QString &testo)
{
    // Nothing to say: no process started for it.
    if (testo.trimmed().isEmpty())
        return;
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (!programma.isEmpty())
        QProcess::startDetached(programma, ArgomentiVoce(testo));
}

int PiattaformaQt::EseguiDialogo(QDialog &dialogo)
{
    return dialogo.exec();
}

QStringList PiattaformaQt::Stampanti()
{
    const QString predefinita = QPrinterInfo::defaultPrinterName();
    QStringList nomi = QPrinterInfo::availablePrinterNames();
    if (nomi.removeAll(predefinita) > 0)
        nomi.prepend(predefinita);
    return nomi;
}

QSizeF PiattaformaQt::AreaStampabile(const QString &stampante)
{
    QPrinter carta(QPrinter::HighResolution);
    Prepara(carta, stampante);
    return carta.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

std::optional<QString> PiattaformaQt::StampaDocumento(const QString &stampante, int pagine, const DisegnaDocumento &disegna)
{
    QPrinter carta(QPrinter::HighResolution);
    Prepara(carta, stampante);
    carta.setDocName(QGuiApplication::applicationDisplayName());
    const std::optional<QString> errore = DisegnaSu(carta, carta.pageLayout().paintRect(QPageLayout::Millimeter).size(),
                                                    pagine, disegna, ErroreStampante(stampante));
    if (!errore && carta.printerState() == QPrinter::Error)
        return ErroreStampante(stampante);
    return errore;
}

std::optional<QString> PiattaformaQt::ScriviPdfDocumento(const QString &percorso, int pagine, const DisegnaDocumento &disegna)
{
    return DocumentoPdf(percorso, pagine, disegna);
}

std::optional<QString> PiattaformaQt::DocumentoPdf(const QString &percorso, int pagine, const DisegnaDocumento &disegna)
{
    QPdfWriter pdf(percorso);
    pdf.setCreator(QGuiApplication::applicationDisplayName());
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const double margine = (a4.width() - AreaPdfMm.width()) / 2;
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(margine, margine, margine, margine), QPageLayout::Millimeter));
    pdf.setResolution(600);
    return DisegnaSu(pdf, AreaPdfMm, pagine, disegna, ErroreFile(QDir::toNativeSeparators(percorso)));
}
