// SPDX-License-Identifier: MIT
// DisplayProblem's probes over Qt and xcb: the installed platform plugins
// (by their usual file name, else read from their metadata, nothing
// loaded) and the X display opened and closed again. The choice and the
// message are the core's (display_choice.cpp).
#include <xcb/xcb.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <map>
#include <string>

#include "platform/display.h"
#include "platform/display_choice.h"

namespace plat {
namespace {

// Every folder the toolkit searches for platform plugins.
QStringList PlatformFolders(int argc, char** argv) {
    QStringList folders;
    std::string extra = OptionValue(argc, argv, "-platformpluginpath");
    if (extra.empty()) extra = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH").toStdString();
    if (!extra.empty()) folders << QString::fromStdString(extra);
    for (const QString& p : QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(':', Qt::SkipEmptyParts))
        folders << p + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    folders << QFileInfo("/proc/self/exe").canonicalPath() + "/platforms";
    return folders;
}

// Whether a platform's plugin has its usual file name ("libqxcb.so" for
// "xcb") in one of the folders: one look per folder, where reading every
// plugin's metadata would cost each start a JSON tree and a map.
bool HasUsualPluginFile(const QStringList& folders, const std::string& name) {
    const QString file = "/libq" + QString::fromStdString(name) + ".so";
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + file)) return true;
    }
    return false;
}

// Platform name -> plugin file, from the plugins' metadata.
std::map<std::string, std::string> InstalledPlatforms(const QStringList& folders) {
    std::map<std::string, std::string> found;
    for (const QString& folder : folders) {
        // Filtered by suffix here rather than by a name pattern, which the
        // toolkit would compile into a regular expression at every start.
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            if (!file.fileName().endsWith(QLatin1String(".so"), Qt::CaseInsensitive)) continue;
            const QJsonObject meta = QPluginLoader(file.absoluteFilePath()).metaData();
            if (!meta.value("IID").toString().contains("QPlatformIntegrationFactoryInterface")) continue;
            for (const auto& key : meta.value("MetaData").toObject().value("Keys").toArray())
                found.emplace(key.toString().toLower().toStdString(), file.absoluteFilePath().toStdString());
        }
    }
    return found;
}

// Asked for the screen number, xcb also refuses a name whose screen the
// display does not have.
bool XDisplayOpens(const std::string& name) {
    int screen = 0;
    xcb_connection_t* c = xcb_connect(name.c_str(), &screen);
    const bool opened = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return opened;
}

}  // namespace

std::string DisplayProblem(int argc, char** argv) {
    const QStringList folders = PlatformFolders(argc, argv);
    TDisplayProbe probe;
    probe.HasUsualPlugin = [&folders](const std::string& name) { return HasUsualPluginFile(folders, name); };
    probe.Installed = [&folders] { return InstalledPlatforms(folders); };
    probe.XDisplayOpens = XDisplayOpens;
    return DisplayProblemOver(argc, argv, probe);
}

}  // namespace plat
