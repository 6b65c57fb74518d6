// Conversion of the core's Windows-1252 text to and from Qt's strings, and of file paths.
#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "text/code_page.h"

namespace lq {

inline QString ToQt(const std::string& text) { return QString::fromStdString(Cp1252ToUtf8(text)); }
inline std::string FromQt(const QString& text) { return Utf8ToCp1252(text.toStdString()); }
// Paths stay in the file system's own bytes, so any file the host picks can be opened again.
inline std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }
inline QString PathToQt(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace lq
