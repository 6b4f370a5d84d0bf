// SPDX-License-Identifier: MIT
// DisplayProblem: the platform name as the toolkit picks it, the installed
// platform plugins (by their usual file name, else read from their
// metadata, nothing loaded), and the X display opened and closed again with
// xcb.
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
#include <vector>

#include "platform/display.h"

namespace plat {
namespace {

constexpr const char* kHowTo = "set DISPLAY, or QT_QPA_PLATFORM=offscreen for no window";

// The value after a toolkit option ("-platform", "--platform", ...), or "".
std::string OptionValue(int argc, char** argv, const char* option) {
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string a = argv[i] ? argv[i] : "";
        if (a.rfind("--", 0) == 0) a.erase(0, 1);
        if (a == option) value = argv[++i] ? argv[i] : "";
    }
    return value;
}

// The toolkit's choice: the argument, else the environment, else its
// default, which on a Wayland session other than GNOME's tries Wayland first.
std::string PlatformList(int argc, char** argv) {
    std::string list = OptionValue(argc, argv, "-platform");
    if (!list.empty()) return list;
    const QByteArray env = qgetenv("QT_QPA_PLATFORM");
    if (!env.isEmpty()) return env.toStdString();
    if (qgetenv("XDG_SESSION_TYPE") == "wayland") {
        const QByteArray desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower() + qgetenv("XDG_SESSION_DESKTOP").toLower();
        if (!desktops.contains("gnome")) return "wayland;xcb";
    }
    return "xcb";
}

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

// "" when the X display opens. Asked for the screen number, xcb also
// refuses a name whose screen the display does not have.
std::string XDisplayProblem(int argc, char** argv) {
    std::string name = OptionValue(argc, argv, "-display");
    if (name.empty()) name = qgetenv("DISPLAY").toStdString();
    if (name.empty()) return std::string("cannot open a display: DISPLAY is not set (") + kHowTo + ")";
    int screen = 0;
    xcb_connection_t* c = xcb_connect(name.c_str(), &screen);
    const bool opened = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return opened ? std::string() : "cannot open the display \"" + name + "\" (" + kHowTo + ")";
}

}  // namespace

std::string DisplayProblem(int argc, char** argv) {
    const QStringList folders = PlatformFolders(argc, argv);
    // "name:option=value,..." names the platform before the colon.
    std::vector<std::string> names;
    for (const QString& entry : QString::fromStdString(PlatformList(argc, argv)).split(';', Qt::SkipEmptyParts))
        names.push_back(entry.section(':', 0, 0).trimmed().toLower().toStdString());
    // The usual case: the first platform asked for is installed under its
    // usual name and, for X, its display opens.
    if (!names.empty() && HasUsualPluginFile(folders, names.front())) {
        if (names.front() != "xcb" || XDisplayProblem(argc, argv).empty()) return "";
    }

    const std::map<std::string, std::string> installed = InstalledPlatforms(folders);
    std::string firstProblem;
    std::vector<std::string> unknown;
    for (const std::string& name : names) {
        if (installed.count(name) == 0) {
            unknown.push_back(name);
            continue;
        }
        const std::string problem = name == "xcb" ? XDisplayProblem(argc, argv) : std::string();
        if (problem.empty()) return "";
        if (firstProblem.empty()) firstProblem = problem;
    }
    if (!firstProblem.empty()) return firstProblem;

    std::string known;
    for (const auto& [name, file] : installed) known += (known.empty() ? "" : ", ") + name;
    std::string asked;
    for (const std::string& u : unknown) asked += (asked.empty() ? "\"" : ", \"") + u + "\"";
    if (asked.empty()) asked = "\"\"";
    if (known.empty())
        return "there is no window platform " + asked + ", nor any other: no platform plugin is installed";
    return "there is no window platform " + asked + " (the platforms here are: " + known + ")";
}

}  // namespace plat
