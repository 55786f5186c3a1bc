// The SVG reader. It draws one picture and ends, so it frees nothing. A hostile drawing can make the
// library ask for gigabytes; the reader bounds the memory that it really uses, so that it fails instead.

// Before Qt, whose macro `signals` is a member's name in these headers.
#include <librsvg/rsvg.h>

#include "host/core/OpenedFile.h"
#include "host/imaging/AddressSpace.h"
#include "host/imaging/Readers.h"
#include "host/imaging/svg/Protocol.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>
#include <QXmlStreamReader>
#include <QtMath>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <thread>

namespace {

using namespace imaging::svg;

constexpr qint64 kLargestFile = 64 << 20;
constexpr std::size_t kDeepestNesting = 200;
/// Several layers of one file must fit in the host's cache together.
constexpr double kLongestSide = 4096;
/// The resolution at which a length without unit is a pixel.
constexpr double kUserUnitsPerInch = 96;

/// Room in memory for fifteen surfaces of the largest picture, which groups, masks and filters draw into.
constexpr std::uint64_t kMostBytesForDrawing = std::uint64_t{1} << 30;
/// A surface of the largest picture for each level of the deepest nesting. What a drawing reserves says
/// little of the memory that it uses (sixteen nested groups with an opacity reserve over a gigabyte and
/// use some 200 MB), so this bound is only the last guard: against absurd claims, which then fail at once,
/// and against a watcher of memory that the system lets run too late.
constexpr rlim_t kMostAddressSpace = static_cast<rlim_t>(4 * kLongestSide * kLongestSide) * kDeepestNesting;
/// A drawing that fills new memory as fast as the system gives it, some 3 GB a second, passes the bound
/// by 30 MB at most before it is stopped; a reading costs a microsecond, and the waking up more.
constexpr std::chrono::milliseconds kMemoryWatchInterval{10};

volatile std::sig_atomic_t hasRunOutOfMemory = false;

/// On a line of its own, after whatever the libraries wrote. Safe in a signal handler.
void PutReason(const char* reason) {
    for (const char* text : {"\n", reason, "\n"})
        if (write(STDERR_FILENO, text, std::strlen(text)) < 0)
            return;
}

[[noreturn]] void Fail(const char* reason) {
    std::fflush(stderr);
    PutReason(reason);
    std::_Exit(EXIT_FAILURE);
}

/// Ends the reader, whatever it is doing, once it holds in memory more than it does now and `more` bytes.
/// A thread of its own looks, since the libraries give no word while they draw; a bound of the system
/// on memory really used would need rights that the reader has not.
void WatchMemory(std::uint64_t more) {
    const int statistics = imaging::OpenHoldingStatistics();
    const std::uint64_t bound = imaging::HoldingOf(statistics).resident + more;
    if (bound == more) {
        std::perror("The SVG reader runs with unwatched memory");
        return;
    }
    std::thread([statistics, bound] {
        while (imaging::HoldingOf(statistics).resident <= bound)
            std::this_thread::sleep_for(kMemoryWatchInterval);
        // Without flushing the standard error, whose lock the drawing thread may hold.
        PutReason(kNeedsMoreMemory);
        std::_Exit(EXIT_FAILURE);
    }).detach();
}

/// The libraries end the process when an allocation fails, most of them by aborting, and the reader then
/// says why. The library draws its lighting filters, and some others, on a pool of threads, one a core, as
/// its own converter does: the watcher bounds what they hold together, and the stack of each is a few
/// megabytes of the address space.
void BoundMemory() {
    imaging::BoundAddressSpace(kMostAddressSpace, "The SVG reader runs with unbounded address space");
    WatchMemory(kMostBytesForDrawing);
    std::signal(SIGABRT, [](int) {
        if (hasRunOutOfMemory) {
            PutReason(kNeedsMoreMemory);
            std::_Exit(EXIT_FAILURE);
        }
        std::signal(SIGABRT, SIG_DFL);
        std::raise(SIGABRT);
    });
}

} // namespace

// Every allocation of the libraries passes here, so that running out of memory is known for what it is.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

static void* Noted(void* block, std::size_t size) {
    if (!block && size > 0)
        hasRunOutOfMemory = true;
    return block;
}
void* malloc(std::size_t size) { return Noted(__libc_malloc(size), size); }
void* calloc(std::size_t count, std::size_t size) { return Noted(__libc_calloc(count, size), count * size); }
void* realloc(void* block, std::size_t size) { return Noted(__libc_realloc(block, size), size); }
void* memalign(std::size_t alignment, std::size_t size) {
    return Noted(__libc_memalign(alignment, size), size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** block, std::size_t alignment, std::size_t size) {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    *block = memalign(alignment, size);
    return *block || size == 0 ? 0 : ENOMEM;
}
}

namespace {

QByteArray ReadFile(const QString& path) {
    // Opened without waiting, since the file may have been swapped for a FIFO since the host looked at it.
    std::string whyNot;
    QFile file;
    if (const QFileInfo info(path); !VYROpenRegularFile(file, path, whyNot))
        Fail(info.isFile() && !info.isReadable() ? kMayNotBeRead : kCannotBeOpened);
    if (file.size() > kLargestFile)
        Fail(kFileTooLarge);
    // No further than its size: a file of /proc reports none, and may give gigabytes.
    return file.read(file.size());
}

bool HidesItself(const QXmlStreamAttributes& attributes) {
    static const QRegularExpression hiding(R"(display\s*:\s*none)");
    return attributes.value("display") == u"none" || attributes.value("style").contains(hiding);
}

/// The entities that a drawing declares, by name, with their values as written.
using Entities = QHash<QString, QString>;

/// True when an entity reference expands to more than `limit` characters, or to itself.
bool ExpandsTooFar(const Entities& entities, qint64 limit) {
    static const QRegularExpression reference(R"(&([^#;&\s]+);)");
    QHash<QString, qint64> lengths;
    // An entity is marked as endless while it is measured, so that one that refers to itself stays so.
    const std::function<qint64(const QString&)> length = [&](const QString& name) -> qint64 {
        if (const auto known = lengths.find(name); known != lengths.end())
            return *known;
        const auto entity = entities.find(name);
        if (entity == entities.end())
            return 1;
        lengths[name] = limit + 1;
        qint64 total = entity->size();
        for (const auto& match : reference.globalMatch(*entity)) {
            total += length(match.captured(1)) - match.capturedLength();
            if (total > limit)
                break;
        }
        return lengths[name] = std::min(total, limit + 1);
    };
    return std::ranges::any_of(entities.keys(), [&](const QString& name) { return length(name) > limit; });
}

/// What the drawing's document type says, before its root.
struct Prolog {
    Entities entities;
    /// Entities that the drawing declares with another file as their value, which is not read.
    QSet<QString> entitiesElsewhere;
    /// A document type that another file declares, which is not read.
    bool isTypeElsewhere = false;
};

/// True when the drawing refers to an entity whose value is in another file: one that it declares so,
/// or one that it does not declare while its document type or one of its entities, which may declare
/// more, is in another file.
bool UsesEntitiesElsewhere(const QByteArray& content, const Prolog& prolog) {
    static const QSet<QString> predefined = {"lt", "gt", "amp", "apos", "quot"};
    static const QRegularExpression reference(R"(&([^#;&\s<>"']+);)");
    const bool mayDeclareElsewhere = prolog.isTypeElsewhere || !prolog.entitiesElsewhere.isEmpty();
    const auto matches = reference.globalMatch(QString::fromUtf8(content));
    return std::ranges::any_of(matches, [&](const QRegularExpressionMatch& match) {
        const QString name = match.captured(1);
        return prolog.entitiesElsewhere.contains(name) ||
               (mayDeclareElsewhere && !predefined.contains(name) && !prolog.entities.contains(name));
    });
}

/// Groups that are never drawn in place, being definitions or hidden by the file, are not listed.
Outline ReadOutline(const QByteArray& content, Prolog& prolog) {
    struct Element {
        bool isDrawn;
        int depth;
    };
    QXmlStreamReader xml(content);
    while (xml.readNext() != QXmlStreamReader::StartElement && !xml.atEnd())
        if (xml.isDTD()) {
            prolog.isTypeElsewhere = !xml.dtdSystemId().isEmpty();
            for (const QXmlStreamEntityDeclaration& entity : xml.entityDeclarations())
                if (entity.systemId().isEmpty())
                    prolog.entities.insert(entity.name().toString(), entity.value().toString());
                else
                    prolog.entitiesElsewhere.insert(entity.name().toString());
        }
    if (!xml.isStartElement() || xml.name() != u"svg")
        Fail(kNotSvg);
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
            Fail(kNestsTooDeep);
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
    // Well formed, but beyond what the parser expands.
    if (xml.hasError())
        Fail(ExpandsTooFar(prolog.entities, xml.entityExpansionLimit()) ? kExpandsTooFar : imaging::kDamaged);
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

RsvgHandle* Load(const QByteArray& content, const Prolog& prolog) {
    // From memory a drawing has no address of its own, and may then refer to no other file.
    RsvgHandle* drawing =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(content.data()), content.size(), nullptr);
    if (!drawing && hasRunOutOfMemory)
        Fail(kNeedsMoreMemory);
    if (!drawing)
        Fail(UsesEntitiesElsewhere(content, prolog) ? kUsesOtherFile : imaging::kDamaged);
    rsvg_handle_set_dpi(drawing, kUserUnitsPerInch);
    return drawing;
}

/// The library's reason, which it gives in its own words only, in the user's.
const char* WhyNotDrawn(std::string_view said) {
    static const std::pair<std::string_view, const char*> reasons[] = {
        // Fonts come from the system alone, which draws them at every size but the absurd.
        {"Freetype", kTextTooLarge},
        {"referenced elements", kRefersTooOften},
    };
    const auto found = std::ranges::find_if(
        reasons, [&](const auto& reason) { return said.find(reason.first) != said.npos; });
    return found == std::end(reasons) ? kCannotBeDrawn : found->second;
}

QByteArray Draw(RsvgHandle* drawing, QSizeF size, const Answer& answer) {
    QByteArray pixels(qsizetype{4} * answer.width * answer.height, 0);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, answer.width, answer.height,
        4 * answer.width);
    cairo_t* canvas = cairo_create(surface);
    cairo_scale(canvas, answer.width / size.width(), answer.height / size.height());
    const RsvgRectangle viewport{0, 0, size.width(), size.height()};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(drawing, canvas, &viewport, &error))
        Fail(hasRunOutOfMemory ? kNeedsMoreMemory : WhyNotDrawn(error->message));
    cairo_surface_flush(surface);
    return pixels;
}

} // namespace

int main() {
    BoundMemory();
    QFile input, output;
    input.open(stdin, QIODevice::ReadOnly);
    output.open(stdout, QIODevice::WriteOnly);
    QDataStream in(&input), out(&output);
    Request request;
    in >> request;

    const QByteArray content = ReadFile(request.path);
    Prolog prolog;
    Answer answer{.outline = ReadOutline(content, prolog)};
    RsvgHandle* drawing = Load(content, prolog);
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
