// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language (see qt_front.h): the program's own translations and Qt's, chosen by the
// locale from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), as every desktop program does.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>

#include "platform/qt/qt_front.h"
#include "platform/translate.h"

namespace {

// Loaded once before any other thread exists and never changed again, so every thread may read it.
QTranslator* g_program = nullptr;

// The folder of the .qm files: in the installed program's share folder (PREFIX/share/vantrel,
// whether the program is in PREFIX/bin or, as Debian keeps games, PREFIX/games), else in the build
// tree the program was built in, so that it and its tests find them before they are installed.
QString TranslationsFolder()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString installed =
        QFileInfo(program).absoluteDir().filePath(QStringLiteral("../share/vantrel/translations"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return QStringLiteral(VANTREL_BUILD_TRANSLATIONS);
}

std::string Translate(const char* context, const char* text, int n)
{
    QString translated = g_program->translate(context, text, nullptr, n);
    if (translated.isEmpty())
        translated = QString::fromStdString(n >= 0 ? EnglishPlural(text, n) : std::string(text));
    if (n >= 0)
        translated.replace(QLatin1String("%n"), QString::number(n));
    return translated.toStdString();
}

}  // namespace

void InstallTranslations()
{
    const QLocale locale = QLocale::system();
    auto* program = new QTranslator;
    if (program->load(locale, QStringLiteral("vantrel"), QStringLiteral("_"), TranslationsFolder())) {
        g_program = program;
        SetTranslateFunction(Translate);
    } else {
        delete program;
    }
}

void InstallQtTranslations()
{
    // Qt's own texts: the file dialog's, the standard buttons'. The package qt6-translations-l10n
    // holds them; without it they stay English.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
