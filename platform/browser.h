#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Opens a local page in the user's own web browser, through the desktop's association for web
// pages. The page goes to the desktop as a URL, never through a shell command line.
namespace platform {

// True when the desktop names a program for web pages: the xdg default browser, the program
// for text/html, or the BROWSER variable.
bool browserFound();

// Opens the local file `path` in the default browser. False when the file is missing or the
// desktop could not start a program for it.
bool openInBrowser(const QString& path);

// Test seams: replace how a browser is found and how a page is handed to the desktop.
// An empty function restores the desktop's own.
using BrowserFinder = std::function<bool()>;
using UrlOpener = std::function<bool(const QUrl&)>;
void setBrowserFinder(BrowserFinder finder);
void setUrlOpener(UrlOpener opener);

} // namespace platform
