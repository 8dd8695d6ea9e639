// SPDX-License-Identifier: MIT
#include "windows/state/IsochoreExport.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "core/Globals.h"
#include "core/Methane.h"
#include "ui/Number.h"
#include "windows/Units.h"

namespace isochore {

std::optional<std::vector<double>> sweep(double start, double step, double limit) {
    if (!(step > 0)) {
        return std::nullopt;
    }
    std::vector<double> rows;
    for (double t = start + step; limit >= t; t += step) {
        if (rows.size() == kMaxRows) {
            return std::nullopt;
        }
        rows.push_back(t);
    }
    return rows;
}

QString fileName(double v) {
    return ui::numberText(v) + ".txt";
}

QByteArray fileContent(double v, const std::vector<double>& celsius) {
    const double density = v > 0 ? methane::kMolarMass / v : 0;
    QString text =
        "Gas: CH4\n"
        "reference: Rarozovu and Zaraza (1991)\n"
        "\n"
        "Molar Volume = " +
        ui::numberText(v) +
        " cm3/mol\n"
        "Density = " +
        ui::numberText(density) +
        " g/cm3\n"
        "\n"
        "Temperature, Pressure\n"
        "(Celsius), (MPa)\n";
    for (const double t : celsius) {
        text += ui::numberText(t) + ", " +
                ui::numberText(Globals::Rarozovu_Pressure(t + units::kCelsiusOffset, v)) + '\n';
    }
    // Every text of the file is ASCII, which every Windows ANSI code page encodes alike.
    return text.toLatin1();
}

bool writeFile(const QString& name, const QByteArray& content) {
    const QString path = QDir::current().filePath(name);
    const QFileInfo info(path);
    // QSaveFile would follow a link and replace a pipe or device: refuse all but a regular file.
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // write() only fills Qt's buffer; a full disk or a file-size limit shows first when the buffer
    // reaches the file, and commit() does not report that, so flush and check before it.
    if (file.write(content) != content.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace isochore
