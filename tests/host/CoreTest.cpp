/*
 * Checks the ground that the host stands on: object identity and lifetime, identifiers, callbacks,
 * delayed destruction, traces, and the reading of files that are missing, damaged or swapped while
 * they are read. DataFile puts a file into the host's own data folders for one case and takes it
 * away again. Where a message to the user matters, the tests capture stderr and compare all of it,
 * so that a message too many fails as well as a missing one. The file swapping test runs a reader
 * in a thread of its own and watches its progress from outside.
 */
#include "host/core/Catalogs.h"
#include "host/core/Dictionary.h"
#include "host/core/System.h"
#include "host/core/Trace.h"
#include "host/core/Uuid.h"
#include "host/frame/PanelManager.h"
#include "host/imaging/PixelImage.h"
#include "host/widgets/Notify.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An extension with state of its own: the count shows whether two queries reach the same instance.
struct ICounter : virtual VYRBaseUnknown {
    VYR_INTERFACE(ICounter)
    int count = 0;
};
// Registering as the initialiser of a constant needs no call from a test. It ties the interface to
// objects of type "Counted", which is why the query on an "Other" object finds nothing.
const bool kRegistered = VYRDictionary::Register({{"Counter", VYRCreate<ICounter>, "ICounter", "Counted"}});

/// A file of the host's own data for the length of a test, named after the test's process so that runs
/// side by side do not meet. No content makes none, and `kFolder` a folder in the place of the file.
class DataFile {
public:
    enum Kind { Message, Resource, Settings };
    // Compared by content, so a file whose whole text is a single slash cannot be made with this
    // class.
    static constexpr std::string_view kFolder = "/";

    DataFile(Kind kind, std::optional<std::string_view> content) : m_kind(kind) {
        // Gives every instance a name of its own within the process. A warning is given once, so
        // each case needs a file that the host has not yet met.
        static int s_count = 0;
        m_name =
            "Damaged" + std::to_string(QCoreApplication::applicationPid()) + '_' + std::to_string(++s_count);
        m_path =
            QString::fromStdString(VYRGetDataPath(kind == Message    ? "catalogs/" + m_name + ".msg"
                                                  : kind == Resource ? "catalogs/" + m_name + ".rsc"
                                                                     : "settings/" + m_name + ".settings"));
        // No content is unequal to kFolder and then fails the condition of the second branch, so
        // nothing is created. An empty text does have content and makes an empty file.
        if (content == kFolder)
            QDir().mkdir(m_path);
        else if (QFile file(m_path); content && file.open(QIODevice::WriteOnly))
            file.write(content->data(), static_cast<qint64>(content->size()));
    }
    // Removing a file fails on a folder, and rmdir then takes it. If nothing was made, both fail
    // and that is all.
    ~DataFile() { QFile::remove(m_path) || QDir().rmdir(m_path); }

    std::string Path() const { return m_path.toStdString(); }
    VYRSettingRepository* Repository() const { return VYRSettingRepository::GetRepository(m_name); }
    /// What the host gives for the key, as its editors ask for it.
    std::string Read(const char* key) const {
        if (m_kind == Message)
            return VYRMsgCatalog::BuildMessage(m_name, key);
        if (m_kind == Resource)
            return VYRRscCatalog::BuildResource(m_name, key);
        VYRUnicodeString value;
        // Without a repository the value stays empty, which reads the same as a missing key.
        if (const auto* settings = Repository())
            settings->ReadSetting(key, value);
        return value;
    }

private:
    Kind m_kind;
    std::string m_name;
    QString m_path;
};

} // namespace

using CoreTest = HostTest;

TEST_F(CoreTest, ExtensionSharesItsObjectsIdentityAndKeepsItsState) {
    auto object = VYRCreateLateTypeObject("Counted");
    // Watches without keeping the object alive, so it tells when the object ends.
    const VYRWeak<VYRBaseUnknown> watched = object.Get();
    // The pointer from this query is gone at the end of the statement, yet the next query finds
    // the 7: the state lives with the object, not with the pointer.
    VYRQuery<ICounter>(object)->count = 7;
    auto counter = VYRQuery<ICounter>(object);
    EXPECT_EQ(counter->count, 7);
    EXPECT_TRUE(counter->IsEqual(object));
    EXPECT_FALSE(VYRQuery<ICounter>(VYRCreateLateTypeObject("Other")));

    // The extension alone now keeps the whole object alive; only letting go of the counter as well
    // ends it.
    object = nullptr;
    EXPECT_TRUE(watched);
    counter = nullptr;
    EXPECT_FALSE(watched);
}

TEST_F(CoreTest, IdentifiersAreRandomOfVersionFourAndDifferAcrossThreads) {
    constexpr int kEach = 20'000;
    // Each thread fills its own vector, so no lock is needed. The second one is read only after
    // the join.
    std::vector<std::string> made[2];
    std::thread other([&] {
        for (int i = 0; i < kEach; ++i)
            made[1].push_back(VYRUuid::Create().UUID_to_chaine());
    });
    for (int i = 0; i < kEach; ++i)
        made[0].push_back(VYRUuid::Create().UUID_to_chaine());
    other.join();
    std::set<std::string> distinct(made[0].begin(), made[0].end());
    distinct.insert(made[1].begin(), made[1].end());
    EXPECT_EQ(distinct.size(), std::size_t{2 * kEach});
    // The fixed 4 is the version digit, and the group starting with 8, 9, a or b carries the
    // variant.
    const QRegularExpression form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    // One identifier from each thread.
    for (const auto* identifier : {&made[0].front(), &made[1].back()})
        EXPECT_TRUE(form.match(QString::fromStdString(*identifier)).hasMatch()) << *identifier;
}

TEST_F(CoreTest, SubscriptionsEndWithEitherPartyEvenDuringDispatch) {
    auto publisher = std::make_unique<VYRCallbackManager>();
    VYREventSubscriber first, third;
    // Held by pointer, like the publisher, so that a callback can destroy it in the middle of the
    // dispatch.
    auto second = std::make_unique<VYREventSubscriber>();
    std::string calls;
    const VYRCallbackId id = first.AddCallback(publisher.get(), "E", [&] { calls += '1', second.reset(); });
    second->AddCallback(publisher.get(), "E", [&] { calls += '2'; });
    third.AddCallback(publisher.get(), "E", [&] { calls += '3', publisher.reset(); });
    third.AddCallback(publisher.get(), "E", [&] { calls += '4'; });
    // The first callback destroys the second subscriber, so '2' is not reached. The third destroys
    // the publisher itself, so '4' is not reached either, and "13" is left.
    publisher->DispatchCallbacks("E", VYRNotification());
    // The publisher is gone by now, and the second call repeats an id already given back. Both
    // have to pass without effect.
    first.RemoveCallback(id);
    first.RemoveCallback(id);
    EXPECT_EQ(calls, "13");
}

TEST_F(CoreTest, DestructionWaitsForTheCallbackAndTakesOnlyWidgetsAlong) {
    const VYRWeak<VYRCommand> father = new VYRCommand(nullptr, "father");
    const VYRWeak<VYRCommand> dialog = new VYRCommand(father, "dialog");
    const VYRWeak<VYRDlgNotify> widget = new VYRDlgNotify(father, "widget", kNotifyError);
    VYRRbaPanelManager::GetPanelManager()->AddPanel(1, father, nullptr);
    {
        // While this scope is open, destruction that is asked for has to wait.
        const VYRCallbackScope callback;
        VYRRbaPanelManager::GetPanelManager()->ClosePanel(1, nullptr);
        father->RequestDelayedDestruction();
        // Even an event loop that turns inside the callback must not carry out the waiting
        // destruction, as the next line checks.
        widget->DisplayBlocked("turns the event loop", "Message");
        EXPECT_TRUE(father && widget);
        widget->RequestDelayedDestruction();
    }
    // The scope has ended, so the event loop may now destroy what was asked for.
    Settle();
    EXPECT_FALSE(father || widget);
    // The dialog is a child too but no widget, so it outlives its father and is left without one.
    // Fatal, because the next line uses it.
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetFather(), nullptr);
}

TEST_F(CoreTest, TraceIsSilentUntilSwitchedOnAndNeverReadsAnArgumentAsPattern) {
    // The first argument looks like a pattern itself. Were the filled text read as a pattern
    // again, its %s and %n would be taken as requests for arguments that are not there.
    const auto write = [] { QENSysTrace("Mine").Info("%s and %d", "100%s%n", 3); };
    EXPECT_EQ(TracesOf("Other", write), "");
    EXPECT_EQ(TracesOf("Other,Mine", write), "[Mine info] 100%s%n and 3\n");
}

// A file that is a text or a picture when a reader looks at it, and a FIFO that nobody writes by the time
// the reader opens it, would hold the thread that edits for good.
TEST_F(CoreTest, AFileSwappedForAFifoHoldsNoReaderUp) {
    struct Reader {
        const char* name;
        QString path;
        std::function<void(const std::string&)> read;
        /// An SVG file is drawn by a program of its own, started for each reading, and the rarer formats
        /// are read by another, which each reading asks.
        int reads = 20000;
    };
    // The picture is dropped: what counts is that the call comes back, whatever it made of the
    // file.
    const auto readImage = [](const std::string& path) { VYRPixelImage::CreateFromFile(path); };
    const Reader readers[] = {
        {"text", QString::fromStdString(WriteFile("swapped/effect.fx", "float Gloss = 1;\n")),
         [](const std::string& path) { VYRReadTextFile(path); }},
        {"image", QString::fromStdString(WriteImage("swapped/map.png", Qt::red, {4, 4})), readImage},
        {"SVG",
         QString::fromStdString(WriteFile("swapped/layers.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                                                R"(width="4" height="4"/>)")),
         readImage, 200},
        {"rare format", QString::fromStdString(WriteFile("swapped/map.tga", QByteArray(64, '\x7f'))),
         readImage, 2000},
    };
    for (const Reader& reader : readers) {
        const QString& path = reader.path;
        const QByteArray whole = (path + ".whole").toUtf8(), fifo = (path + ".fifo").toUtf8(),
                         next = (path + ".next").toUtf8(), swapped = path.toUtf8();
        // The original path is about to be replaced again and again, so the content needs a second
        // name to be linked from.
        ASSERT_TRUE(QFile::copy(path, path + ".whole"));
        ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
        std::atomic<int> reads = 0;
        // The reader sets isDone and the main thread sets isHeld. The reader's loop also stops on
        // isHeld, so a reader that was let go does not start another reading.
        std::atomic<bool> isDone = false, isHeld = false;
        std::thread reading([&] {
            for (int time = 0; time < reader.reads && !isHeld; ++time, ++reads)
                reader.read(path.toStdString());
            isDone = true;
        });
        // No count of reads equals -1, so the first look at the counter counts as progress.
        int lastReads = -1;
        auto progressed = std::chrono::steady_clock::now();
        // The alternation matters: renaming one link over another to the same file does nothing
        // and would leave the spare name in the way of the next link.
        for (bool isFifo = false; !isDone; isFifo = !isFifo) {
            // A link renamed over the path, so that the path is always one or the other.
            ::link(isFifo ? fifo.constData() : whole.constData(), next.constData());
            ::rename(next.constData(), swapped.constData());
            if (reads != lastReads) {
                lastReads = reads;
                progressed = std::chrono::steady_clock::now();
            } else if (isHeld || std::chrono::steady_clock::now() - progressed > std::chrono::seconds(2)) {
                // Lets the reader go: an opening that waits for a writer ends when one comes.
                isHeld = true;
                // Without a reader at the other end this opening fails at once instead of waiting,
                // and the next round tries again, since isHeld stays set. When it succeeds, the
                // waiting opening returns, and closing gives the reader the end of the file.
                if (const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK); writer >= 0)
                    ::close(writer);
            }
        }
        reading.join();
        EXPECT_FALSE(isHeld) << "the " << reader.name << " reader waited on a FIFO after " << lastReads
                             << " reads";
    }
}

TEST_F(CoreTest, AMissingOrDamagedDataFileIsSaidOnceAndWhatCanBeReadOfItServes) {
    using enum DataFile::Kind;
    using namespace std::string_view_literals;
    const struct {
        DataFile::Kind kind;
        // The contents with zero bytes carry the sv suffix, because a string_view made from a
        // plain literal ends at the first zero.
        std::optional<std::string_view> content;
        const char *key, *value, *said;
    } cases[] = {
        {Message, std::nullopt, "Title", "", " cannot be read: it does not exist. Its texts are left empty."},
        {Message, DataFile::kFolder, "Title", "",
         " cannot be read: it is a folder. Its texts are left empty."},
        {Message,
         "\xEF\xBB\xBF# Texts\nTitle = Hello\n\xff\xfe = x\nno sign here\n = orphan\n  Help = Help me\n",
         "Help", "Help me",
         " is damaged: line 3 and 2 more are not of the form \"key = value\" in UTF-8. The other lines are "
         "read."},
        // A picture's header, with the zero bytes that text never holds.
        {Resource, "\x89PNG\r\n\x1a\n\0\0\0\rGroupCount = 3\n"sv, "GroupCount", "",
         " holds binary data, not text. Its values are left empty."},
        {Resource, "", "GroupCount", "", " holds no value. Its values are left empty."},
        {Settings, std::nullopt, "ANGLE", "",
         " cannot be read: it does not exist. The host's defaults hold in its place."},
        {Settings, "ANGLE = 2\nLENGTH\n", "ANGLE", "2",
         " is damaged: line 2 is not of the form \"key = value\" in UTF-8. The other lines are read."},
        // As some editors save it: nothing to say.
        {Settings,
         "\xFF\xFE"
         "A\0N\0G\0L\0E\0 \0=\0 \0"
         "2\0\n\0"sv,
         "ANGLE", "2", nullptr},
    };
    const std::string warning = std::string(program_invocation_short_name) + ": warning: ";
    for (const auto& c : cases) {
        const DataFile file(c.kind, c.content);
        SCOPED_TRACE(file.Path());
        testing::internal::CaptureStderr();
        EXPECT_EQ(file.Read(c.key), c.value);
        // Asked twice on purpose: the value has to be the same, and the comparison of the whole
        // output below allows only one warning.
        EXPECT_EQ(file.Read(c.key), c.value);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.said ? warning + file.Path() + c.said + '\n' : "");
    }

    // A value of the wrong type is said once, and a key that a file lacks is no fault of the file.
    const DataFile settings(Settings, "Count = many\nName = here\n");
    // Set to something other than 0, to show that a failed reading leaves the caller's default as
    // it was.
    int count = 7;
    testing::internal::CaptureStderr();
    // Neither missing key may add to the captured output, which at the end holds the one warning
    // about Count.
    EXPECT_EQ(settings.Read("Absent"), "");
    EXPECT_EQ(VYRMsgCatalog::BuildMessage("VYRRmaShaderExtFrm", "NoSuchKey"), "");
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(settings.Repository()->ReadSetting("Count", count), kFailed);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(settings.Read("Name"), "here");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              warning + "The setting Count of " + settings.Path() +
                  " is \"many\", not a whole number. The host's default holds in its place.\n");
}
