#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QObject;

// Opens a local page in the user's own web browser, through the desktop's association for web
// pages. The page goes to the desktop as a URL, never through a shell command line.
namespace platform {

// Finds out whether the desktop names a program for web pages: the BROWSER variable, else the
// xdg default browser, else the program for text/html. The desktop's tools are asked one after
// the other in the background, each given at most 3 s, while the window's events go on; `done`
// gets the answer on the window's thread, at once when no tool needs asking. Nothing is
// answered once `context` (or the application, when it is null) is gone.
void findBrowser(QObject* context, std::function<void(bool found)> done);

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
