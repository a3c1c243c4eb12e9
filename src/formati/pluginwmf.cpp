// Built as a static plugin: the library holds it and wmf/importawmf.cpp registers it.
#define QT_STATICPLUGIN

#include <QImageIOPlugin>

#include "formati/gestorewmf.h"

// Offers .wmf pictures to every QImageReader.
class PluginWmf : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "pluginwmf.json")

public:
    Capabilities capabilities(QIODevice *dispositivo, const QByteArray &formato) const override
    {
        if (formato == "wmf")
            return CanRead;
        // An empty format asks whether the content is ours.
        return formato.isEmpty() && GestoreWmf::PuoLeggere(dispositivo) ? CanRead : Capabilities();
    }

    QImageIOHandler *create(QIODevice *dispositivo, const QByteArray &formato) const override
    {
        auto *gestore = new GestoreWmf;
        gestore->setDevice(dispositivo);
        gestore->setFormat(formato.isEmpty() ? QByteArrayLiteral("wmf") : formato);
        return gestore;
    }
};

#include "pluginwmf.moc"
