// Linked into every target that links velumbo_formati, so the WMF image plugin the library
// holds is linked and registered before main, and any QImageReader reads .wmf.

#include <QtPlugin>

Q_IMPORT_PLUGIN(PluginWmf)
