// The SVG reader. It draws one picture and ends, so it frees nothing.

// Before Qt, whose macro `signals` is a member's name in these headers.
#include <librsvg/rsvg.h>

#include "host/imaging/Readers.h"
#include "host/imaging/svg/Protocol.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>
#include <QXmlStreamReader>
#include <QtMath>

#include <cmath>
#include <cstdio>

namespace {

using namespace imaging::svg;

constexpr qint64 kLargestFile = 64 << 20;
constexpr std::size_t kDeepestNesting = 200;
/// Several layers of one file must fit in the host's cache together.
constexpr double kLongestSide = 4096;
/// The resolution at which a length without unit is a pixel.
constexpr double kUserUnitsPerInch = 96;

[[noreturn]] void Fail(const QString& reason) {
    std::fputs(qUtf8Printable(reason), stderr);
    std::_Exit(EXIT_FAILURE);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (file.size() > kLargestFile)
        Fail("the file is absurdly large");
    if (!file.open(QIODevice::ReadOnly))
        Fail(file.error() == QFileDevice::PermissionsError ? "it may not be read" : "it cannot be opened");
    return file.readAll();
}

bool HidesItself(const QXmlStreamAttributes& attributes) {
    static const QRegularExpression hiding(R"(display\s*:\s*none)");
    return attributes.value("display") == u"none" || attributes.value("style").contains(hiding);
}

/// Groups that are never drawn in place, being definitions or hidden by the file, are not listed.
Outline ReadOutline(const QByteArray& content) {
    struct Element {
        bool isDrawn;
        int depth;
    };
    QXmlStreamReader xml(content);
    if (!xml.readNextStartElement() || xml.name() != u"svg")
        Fail("it is not an SVG drawing");
    // No valid identifier holds a blank, so no group has the root's name.
    Outline outline = {{0, "All layers"}};
    QSet<QString> names = {outline[0].second, ""};
    std::vector<Element> open = {{true, 0}};
    while (!open.empty() && xml.readNext() != QXmlStreamReader::Invalid) {
        if (xml.isEndElement())
            open.pop_back();
        if (!xml.isStartElement())
            continue;
        if (open.size() >= kDeepestNesting)
            Fail("its elements nest too deep");
        Element element = open.back();
        element.isDrawn &= (xml.name() == u"g" || xml.name() == u"a" || xml.name() == u"switch") &&
                           !HidesItself(xml.attributes());
        const QString name = xml.attributes().value("id").toString();
        // A name with the separator of lists could not be stored.
        if (element.isDrawn && xml.name() == u"g" && !name.contains(';') && !names.contains(name)) {
            names.insert(name);
            outline.append({++element.depth, name});
        }
        open.push_back(element);
    }
    if (xml.hasError())
        Fail(imaging::kDamaged);
    return outline;
}

/// What stands in a hidden group is left alone, since a group that shows may use it.
QByteArray StyleThatHidesOthers(const Outline& outline, const QStringList& groups) {
    const QSet<QString> shown(groups.begin(), groups.end());
    QByteArray style;
    int hiddenDepth = INT_MAX;
    for (const auto& [depth, name] : outline) {
        if (depth == 0 || depth > hiddenDepth)
            continue;
        hiddenDepth = shown.contains(name) ? INT_MAX : depth;
        if (shown.contains(name))
            continue;
        style += "g[id=\"";
        for (const uint character : name.toUcs4())
            style += '\\' + QByteArray::number(character, 16) + ' ';
        style += "\"] { display: none !important; }\n";
    }
    return style;
}

QSizeF SizeInUserUnits(RsvgHandle* drawing) {
    QSizeF size;
    if (rsvg_handle_get_intrinsic_size_in_pixels(drawing, &size.rwidth(), &size.rheight()))
        return size;
    gboolean hasViewBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(drawing, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    if (hasViewBox)
        return {box.width, box.height};
    rsvg_handle_get_geometry_for_element(drawing, nullptr, &box, nullptr, nullptr);
    return {box.x + box.width, box.y + box.height};
}

RsvgHandle* Load(const QByteArray& content) {
    // From memory a drawing has no address of its own, and may then refer to no other file.
    RsvgHandle* drawing =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(content.data()), content.size(), nullptr);
    if (!drawing)
        Fail(imaging::kDamaged);
    rsvg_handle_set_dpi(drawing, kUserUnitsPerInch);
    return drawing;
}

QByteArray Draw(RsvgHandle* drawing, QSizeF size, const Answer& answer) {
    QByteArray pixels(qsizetype{4} * answer.width * answer.height, 0);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, answer.width, answer.height,
        4 * answer.width);
    cairo_t* canvas = cairo_create(surface);
    cairo_scale(canvas, answer.width / size.width(), answer.height / size.height());
    const RsvgRectangle viewport{0, 0, size.width(), size.height()};
    if (!rsvg_handle_render_document(drawing, canvas, &viewport, nullptr))
        Fail("it cannot be drawn");
    cairo_surface_flush(surface);
    return pixels;
}

} // namespace

int main() {
    QFile input, output;
    input.open(stdin, QIODevice::ReadOnly);
    output.open(stdout, QIODevice::WriteOnly);
    QDataStream in(&input), out(&output);
    Request request;
    in >> request;

    const QByteArray content = ReadFile(request.path);
    Answer answer{.outline = ReadOutline(content)};
    RsvgHandle* drawing = Load(content);
    // However large the drawing says it is, it is drawn at most so large.
    const QSizeF size = SizeInUserUnits(drawing);
    const double longest = std::max(size.width(), size.height());
    const double scale = std::min(std::max(request.dpi, 1) / kUserUnitsPerInch, kLongestSide / longest);
    if (!(size.width() > 0 && size.height() > 0 && std::isfinite(longest)))
        Fail(imaging::kUnreasonableSize);
    answer.width = std::max(1, qRound(size.width() * scale));
    answer.height = std::max(1, qRound(size.height() * scale));
    answer.dpi = scale * kUserUnitsPerInch;

    if (!request.groups.isEmpty())
        if (const QByteArray style = StyleThatHidesOthers(answer.outline, request.groups); !style.isEmpty())
            rsvg_handle_set_stylesheet(drawing, reinterpret_cast<const guint8*>(style.data()), style.size(),
                                       nullptr);
    const QByteArray pixels = Draw(drawing, size, answer);
    out << answer;
    output.write(pixels);
    std::_Exit(output.flush() ? EXIT_SUCCESS : EXIT_FAILURE);
}
