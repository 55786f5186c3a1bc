/*
 * Times the host against rsvg-convert on one and the same filter-heavy SVG drawing. Both
 * benchmarks take the drawing from a file in a shared temporary folder and throw unless the result
 * measures 3000 x 2250 pixels, so that neither can look fast by drawing less. The host gets a new
 * file for every turn, whereas the converter reads one file again and again, in a new process each
 * time.
 */
#include "bench/Figure.h"
#include "host/imaging/ImageServices.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

/// The largest resolution that the map dialogs offer.
constexpr int kDpi = 300;
/// Ten inches by seven and a half, so 3000 x 2250 pixels at that resolution.
constexpr VYRSize kPixels{3000, 2250};

/// Made mostly of filters, as a relief map is: tiles embossed by three lights, and a panel whose edges are
/// found by convolution, softened and lit. Lighting takes most of the time, and edge detection and blur
/// the rest.
constexpr const char* kDrawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10in" height="7.5in"
     viewBox="0 0 960 720">
  <defs>
    <radialGradient id="dome">
      <stop offset="0" stop-color="#f4e2b8"/>
      <stop offset="0.8" stop-color="#c08a50" stop-opacity="0.6"/>
      <stop offset="1" stop-color="#8a5a2b" stop-opacity="0.2"/>
    </radialGradient>
    <filter id="embossed" x="0" y="0" width="1" height="1">
      <feDiffuseLighting in="SourceAlpha" surfaceScale="12" result="matte">
        <feDistantLight azimuth="225" elevation="45"/>
      </feDiffuseLighting>
      <feSpecularLighting in="SourceAlpha" surfaceScale="12" specularConstant="0.9" specularExponent="30"
                          result="gloss">
        <fePointLight x="240" y="160" z="300"/>
      </feSpecularLighting>
      <feSpecularLighting in="SourceAlpha" surfaceScale="12" specularConstant="0.6" specularExponent="10"
                          lighting-color="#fc8" result="glint">
        <feSpotLight x="600" y="700" z="260" pointsAtX="300" pointsAtY="300" limitingConeAngle="40"/>
      </feSpecularLighting>
      <feComposite in="SourceGraphic" in2="matte" operator="arithmetic" k1="1" result="shaded"/>
      <feMerge><feMergeNode in="shaded"/><feMergeNode in="gloss"/><feMergeNode in="glint"/></feMerge>
    </filter>
    <filter id="outlined" x="0" y="0" width="1" height="1">
      <feColorMatrix in="SourceGraphic" type="luminanceToAlpha" result="brightness"/>
      <feConvolveMatrix in="brightness" order="3" kernelMatrix="-1 -1 -1 -1 8 -1 -1 -1 -1" result="edges"/>
      <feGaussianBlur in="edges" stdDeviation="2" result="ridges"/>
      <feDiffuseLighting in="ridges" surfaceScale="5" lighting-color="#9ab" result="relief">
        <fePointLight x="700" y="40" z="200"/>
      </feDiffuseLighting>
      <feSpecularLighting in="ridges" surfaceScale="5" specularConstant="1.2" specularExponent="16"
                          lighting-color="#cde" result="rim">
        <feSpotLight x="800" y="80" z="400" pointsAtX="800" pointsAtY="420" limitingConeAngle="55"/>
      </feSpecularLighting>
      <feMerge><feMergeNode in="relief"/><feMergeNode in="rim"/></feMerge>
    </filter>
  </defs>
  <rect width="960" height="720" fill="#2b2f38"/>
  <g filter="url(#embossed)">
    <rect x="30" y="30" width="620" height="660" rx="40" fill="#7a94b0"/>
    <circle cx="200" cy="200" r="140" fill="url(#dome)"/>
    <circle cx="480" cy="240" r="110" fill="url(#dome)"/>
    <ellipse cx="340" cy="520" rx="260" ry="130" fill="url(#dome)"/>
  </g>
  <g filter="url(#outlined)">
    <rect x="680" y="30" width="250" height="660" rx="24" fill="#456"/>
    <circle cx="805" cy="250" r="100" fill="#9ab"/>
    <rect x="720" y="460" width="170" height="170" fill="#789"/>
  </g>
</svg>
)svg";

// Made at the first call and shared by both benchmarks. The folder goes with all its files when
// the program ends normally.
const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

/// The drawing in a file that the host has not read yet, so that each turn draws it.
QString UnseenDrawing() {
    // Counts on through the whole process and is not reset between benchmarks, so no path comes
    // twice: filters0.svg, then filters1.svg, and so on.
    static int number = 0;
    const QString path = Folder().filePath(QString("filters%1.svg").arg(number++));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(kDrawing) < 0)
        throw std::runtime_error("the drawing cannot be written");
    // The file is closed as the function returns, which also flushes it, so the caller finds the
    // drawing complete on disk.
    return path;
}

void DrawWithHost(benchmark::State& state) {
    for (auto _ : state) {
        // Writing the file is kept out of the time, since only the reading and drawing are to be
        // compared.
        state.PauseTiming();
        const std::string path = UnseenDrawing().toStdString();
        state.ResumeTiming();
        const auto picture = VYRRbaImageServices::CreatePixelImageFromFullPath(path, {.dpi = kDpi});
        // The drawing is 10 by 7.5 inches, so 300 dots per inch must give 3000 x 2250. A picture
        // of another size means that the resolution did not reach the renderer.
        if (!picture || picture->GetSize() != kPixels)
            throw std::runtime_error("the host did not draw the drawing at its size");
    }
}

/// What a user would run instead: the library's own converter, from its start to its written PNG file.
void DrawWithConverter(benchmark::State& state) {
    const QString converter = QStandardPaths::findExecutable("rsvg-convert");
    // Checked before the loop, so that a missing program is told apart from one that fails on the
    // drawing.
    if (converter.isEmpty())
        throw std::runtime_error("rsvg-convert is missing (package librsvg2-bin)");
    // One drawing serves all turns, because each turn starts a new process that has nothing in
    // memory from the last. The PNG file is overwritten every time.
    const QString drawing = UnseenDrawing(), written = Folder().filePath("filters.png");
    const QString dpi = QString::number(kDpi);
    for (auto _ : state) {
        QProcess process;
        // The horizontal and the vertical resolution are separate options, and both are needed to
        // keep the proportions.
        process.start(converter, {"-d", dpi, "-p", dpi, "-o", written, drawing});
        // Waits without a time limit, and gets false when the program could not start. A crash is
        // asked for separately, since the exit code means something only after a normal exit.
        if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            throw std::runtime_error("rsvg-convert failed: " + process.readAllStandardError().toStdString());
    }
    // Outside the loop and so not timed. It looks at what the last turn wrote; a file that cannot
    // be read has an invalid size and fails here too.
    if (const QSize size = QImageReader(written).size(); size != QSize(kPixels.width, kPixels.height))
        throw std::runtime_error("rsvg-convert drew the drawing at another size");
}

const bool kAdded = AddFigure({"an SVG drawing of filters at 300 dpi, 3000 x 2250", Timed(DrawWithHost),
                               Timed(DrawWithConverter), 1.2, "ms", 3});

} // namespace
