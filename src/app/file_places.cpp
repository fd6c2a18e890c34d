#include "app/file_places.h"

#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString g_lastFolder;

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }
}  // namespace

QString withExtension(const QString& path, const QString& extension) {
    const QFileInfo info(path);
    if (info.fileName().isEmpty() || !info.suffix().isEmpty())
        return path;
    return path + (path.endsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension);
}

void noteFolderUsed(const QString& filePath) {
    if (!filePath.isEmpty())
        g_lastFolder = QFileInfo(filePath).absolutePath();
}

QString lastFolderUsed() { return g_lastFolder; }

void forgetFolderUsed() { g_lastFolder.clear(); }

QString dialogFolder(const QString& designPath) {
    if (!designPath.isEmpty()) {
        const QString own = QFileInfo(designPath).absolutePath();
        if (isFolder(own))
            return own;
    }
    return isFolder(g_lastFolder) ? g_lastFolder : QString();
}

QString proposedFileName(const QString& designPath, const QString& extension) {
    if (designPath.isEmpty())
        return QString();
    return QFileInfo(designPath).completeBaseName() + QLatin1Char('.') + extension;
}

bool confirmReplacingFile() {
    return shell().msgBox(QStringLiteral("同名ファイルがあります。上書き保存しますか？"), MsgButtons::YesNo, MsgIcon::Critical,
                          QStringLiteral("上書き保存の確認"), MsgAnswer::No) == MsgAnswer::Yes;
}
