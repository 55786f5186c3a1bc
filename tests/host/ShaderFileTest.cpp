/*
 * Checks how effect files are read into parameters, and how the reader holds up against changed,
 * damaged, endless and crafted files. The tests write an effect and its includes into the
 * fixture's folder, then read it either through a material, as an editor would, or with
 * VYRReadShaderFile directly. They compare the parameters as one line of text or as a count, and
 * search the traces of "ShaderFiles" for the reason why something was left out. Includes and links
 * must be in place before the effect is read, and the reading must happen inside TracesOf for its
 * traces to be caught.
 */
#include "host/visu/ShaderFile.h"
#include "host/core/System.h"
#include "host/model/ShaderFiles.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <chrono>
#include <ctime>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

/// What the material offers an editor: floats, then colours, then texts.
std::string ParametersOf(VYRIOpenGLShaderMaterial* file) {
    // The stream keeps its default of six significant digits, which the expected texts rely on:
    // 4294967295 shows as 4.29497e+09 and 1.0 / 255.0 as 0.00392157.
    std::ostringstream shown;
    // Positions run from 1 up to and including the count, here and in the two loops below.
    for (int i = 1; i <= file->GetFloatCount(); ++i)
        shown << file->GetFloatName(i) << '=' << file->GetFloatValue(i) << ' ';
    for (int i = 1; i <= file->GetColorCount(); ++i) {
        const VYRColor color = file->GetColorValue(i);
        // Only three components are shown, so float4 BaseColor = {1, 0, 0, 1} reads as (1,0,0) and
        // its fourth number goes unchecked.
        shown << file->GetColorName(i) << "=(" << color.r << ',' << color.g << ',' << color.b << ") ";
    }
    for (int i = 1; i <= file->GetRealTimeStringCount(); ++i)
        shown << file->GetRealTimeStringName(i) << "='" << file->GetRealTimeStringValue(i) << "' ";
    std::string text = shown.str();
    // Drops the space after the last entry: "Gain=2 Bias=3 " becomes "Gain=2 Bias=3". A material
    // without parameters gives an empty text.
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

/// A text as an editor saves it in UTF-16, with its byte order mark.
QByteArray Utf16(const char* text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    // The encoder does its work when its result turns into the returned QByteArray, while the
    // encoder and the temporary string still exist. The array keeps its length, so the zero bytes
    // of UTF-16 do not cut it short.
    return encoder.encode(QString::fromUtf8(text));
}

// Holds one real-time material for the whole of a test. A test that reads several effects sets
// them on this same material one after the other, so an expected empty text also proves that
// nothing of the effect before is left.
class ShaderFileTest : public HostTest {
protected:
    /// Gives the real-time material the effect, and reads its parameters as an editor would.
    std::string Read(const std::string& path) {
        // The document must be set first, since ParametersOf only asks the material for what it
        // holds at that moment.
        m_file->SetShaderFileDocument(VYRCreateDocument(path));
        return ParametersOf(m_file);
    }

    // Taken from the sample when the fixture is built, which GoogleTest does anew for each test.
    VYRVar<VYRIOpenGLShaderMaterial> m_file =
        VYRQuery<VYRIOpenGLShaderMaterial>(SampleNamed("Glazed").material);
};

} // namespace

// Each case is a habit of shader authors that was read wrong, or left out, without a word. The effect of
// each is effects/effect.fx in a folder of its own.
TEST_F(ShaderFileTest, ParametersAreReadAsTheEffectDeclaresThem) {
    // One effect with its includes, and what must come of it: the parameters that are shown and
    // the reasons traced for those that are not.
    struct Case {
        // Names the case in the message of a failed check; nothing else depends on it.
        const char* habit;
        // Bytes rather than text, since some cases hold UTF-16 with zero bytes or bytes that are
        // not valid UTF-8.
        QByteArray effect;
        // Paths start from the case's own folder, not from the effect's, so "library/lights.fxh"
        // lands beside "effects" and the effect reaches it as "../library/lights.fxh".
        std::vector<std::pair<const char*, QByteArray>> included;
        // Must match ParametersOf exactly. Colours come after all floats whatever the order of
        // declaration: Gloss, declared after the include that holds BaseColor, is still shown
        // before it.
        const char* read;
        // Pieces that must occur somewhere in the traces, in no set order. A piece may stop in the
        // middle of a message.
        std::vector<const char*> traces;
        // Pieces that must not occur. The default lets a case leave them out.
        std::vector<const char*> untraced = {};
    };
    // Some of the expected numbers, worked through: 1u - 2u wraps round to 4294967295, shown as
    // 4.29497e+09. In -1 / 2u the -1 becomes 4294967295 first, and half of that is 2147483647.
    // 2147483648 / 3 * 3 - 2147483000 is done in whole numbers: 715827882, then 2147483646, then
    // 646. (1 + 2) * -3 / 4.0 is -9 / 4.0, so -2.25, while 1 / 2 is 0 even for a float, as both
    // sides are integers.
    const Case cases[] = {
        {"lines continued with a backslash",
         "#define SUM 1 + \\\n"
         "            2\n"
         "float Gloss = 0.5;\n"
         "float Sum = SUM;\n"
         "float Long = 1 + \\\n"
         "  3;\n",
         {},
         "Gloss=0.5 Sum=3 Long=4",
         {}},
        {"storage and layout modifiers",
         "shared float Exposure < float UIMin = 0; float UIMax = 4; > = 1.5;\n"
         "extern uniform float Gain = 2;\nrow_major float4x4 View;\n"
         "static const float Pi = 3.14159;\nconst float Half = 0.5;\n",
         {},
         "Exposure=1.5 Gain=2",
         {"Parameter Pi skipped: a static or const value is no parameter of the effect",
          "Parameter Half skipped: a static or const value"}},
        {"numbers in every notation",
         "int Mask = 0x10;\nuint Bits = 010u;\nint All = 0xFFFFFFFF;\nfloat Half = 2h;\nfloat Gloss = 1.5f;\n"
         "float Big = 1e3;\nbool Lit = true;\n",
         {},
         "Mask=16 Bits=8 All=-1 Half=2 Gloss=1.5 Big=1000 Lit=1",
         {}},
        {"escapes in texts",
         "string Label = \"the \\\"main\\\" light\";\nstring Path = \"a;b\" \"/c\";\n"
         "string Coded = \"\\x41\\101\\x2f\\0579\";\nstring Wide = \"\\x141\";\n"
         "string Ended = \"a\\0b\";\nstring Hexadecimal = \"a\\x00\";\n",
         {},
         "Label='the \"main\" light' Path='a;b/c' Coded='AA//9'",
         {"Parameter Wide skipped: its value cannot be read: its escape \\x141 gives no character",
          "Parameter Ended skipped: its value cannot be read: its escape \\0 gives no character",
          "Parameter Hexadecimal skipped: its value cannot be read: its escape \\x00 gives no character"}},
        {"includes, from the including file",
         "#include \"common.fxh\"\nfloat Gloss = DEFAULT_GLOSS;\n",
         {{"effects/common.fxh",
           "#define DEFAULT_GLOSS 0.25\nfloat4 BaseColor = {1, 0, 0, 1};\n#include \"lib/more.fxh\"\n"},
          {"effects/lib/more.fxh", "#include \"../depth.fxh\"\n#include \"../common.fxh\"\n"},
          {"effects/depth.fxh", "float Depth = 2;\n"}},
         "Depth=2 Gloss=0.25 BaseColor=(1,0,0)",
         {}},
        {"includes above the effect's folder, and those that cannot be followed",
         "#include \"missing.fxh\"\n#include \"../library/lights.fxh\"\n#include \"/etc/hostname\"\n"
         "#include \"effect.fx/inner.fxh\"\n"
         "float Gloss = DEFAULT_GLOSS;\nfloat Kept = 1;\n",
         {{"library/lights.fxh", "float Lights = 1;\n"}},
         "Lights=1 Kept=1",
         {"Include missing.fxh in the effect not followed: it does not exist",
          "Include effect.fx/inner.fxh in the effect not followed: it does not exist",
          "Include /etc/hostname in the effect not followed: only a path from the including file is followed",
          "Parameter Gloss skipped: its value cannot be read: DEFAULT_GLOSS is not a constant"}},
        {"integers as the program computes them, and the sign of a float's zero",
         "float Zero = -0;\nfloat Product = 0 * -1;\nfloat Bracket = -(0);\nfloat Float = -0.0;\n"
         "uint Below = 1u - 2u;\nuint Around = 4294967295u + 2u;\nfloat Half = -1 / 2u;\n"
         "int Quotient = -7 / 2;\nfloat Lowest = -2147483648;\nint Turned = (-2147483647 - 1) / -1;\n"
         "float Mixed = 1 / 2.0;\nfloat Never = 1.0 / 0;\nint Zero2 = 7 / (2 - 2u);\n",
         {},
         "Zero=0 Product=0 Bracket=0 Float=-0 Below=4.29497e+09 Around=1 Half=2.14748e+09 Quotient=-3 "
         "Lowest=-2.14748e+09 Turned=-2.14748e+09 Mixed=0.5",
         {"Parameter Never skipped: its value cannot be read: it divides by zero",
          "Parameter Zero2 skipped: its value cannot be read: it divides by zero"}},
        {"integers past the int's range, as literals of the width that holds them, and floats beyond it",
         "float A = 3000000000 / 2000000000;\nfloat B = 3000000000 / 2000000000 * 2;\n"
         "int C = 2147483648 / 3 * 3;\nint Near = 2147483648 / 3 * 3 - 2147483000;\n"
         "uint Around = 4294967295 + 1;\nfloat Below = -2147483648 - 1;\nint Kept = 2147483647.9;\n"
         "int D = 3e9;\nint E = 1e10;\nint Low = -2147483649.0;\nuint Negative = -1.0;\n"
         "int Suffixes = 1ul + 2LU + 3u;\nint Many = 1uuu;\nint Twice = 1ulul;\n",
         {},
         "A=1 B=2 C=2.14748e+09 Near=646 Around=0 Below=-2.14748e+09 Kept=2.14748e+09 Suffixes=6",
         {"Parameter D skipped: its value cannot be read: 3e+09 is beyond what an int holds",
          "Parameter E skipped: its value cannot be read: 1e+10 is beyond what an int holds",
          "Parameter Low skipped: its value cannot be read: -2.14748e+09 is beyond what an int holds",
          "Parameter Negative skipped: its value cannot be read: -1 is beyond what a uint holds",
          "Parameter Many skipped: its value cannot be read: 1uuu cannot be read as a number",
          "Parameter Twice skipped: its value cannot be read: 1ulul cannot be read as a number"}},
        {"values nested as deep as they may be, and one more",
         "float Deep = " + QByteArray(64, '(') + '1' + QByteArray(64, ')') +
             ";\nfloat Deeper = " + QByteArray(65, '(') + '1' + QByteArray(65, ')') +
             ";\nfloat4 Listed = " + QByteArray(64, '{') + '1' + QByteArray(64, '}') + ";\n",
         {},
         "Deep=1 Listed=(1,0,0)",
         {"Parameter Deeper skipped: its value cannot be read: it nests deeper than 64 parentheses"}},
        {"a block of constants shared between effects",
         "shared cbuffer Frame : register(b1) { float Gain = 2; }\nuniform shared tbuffer More { float Bias "
         "= 3; }\n"
         "float After = 1;\n",
         {},
         "Gain=2 Bias=3 After=1",
         {}},
        {"a name that is not one, on the line that holds it",
         "/* two\n lines */\n#define SEAS 7Seas\nfloat Long = 1 + \\\n 2;\nfloat 9Lives = 3;\nfloat SEAS = "
         "1;\n"
         "float = 4;\nfloat \xC3\xB6l = 1;\nfloat A = 1, 2B = 2;\n#include \"names.fxh\"\nfloat After = 5;\n",
         {{"effects/names.fxh", "// one\nhalf 1st = 1;\n"}},
         "Long=3 A=1 After=5",
         {"Statement skipped: it has 9Lives where a name is expected after float, so what it declares is not "
          "read (line 6 of the effect)",
          "it has 7Seas where a name is expected after float, so what it declares is not read (line 7 of the "
          "effect)",
          "it has = where a name is expected after float, so what it declares is not read (line 8 of",
          "it has the byte 0xC3 where a name is expected after float, so what it declares is not read (line "
          "9",
          "it has 2B where a name is expected after ,", "(line 10 of the effect)",
          "it has 1st where a name is expected after half, so what it declares is not read (line 2 of "
          "names.fxh)"}},
        {"a byte order mark, before a directive or a declaration, in the effect and its include",
         "\xEF\xBB\xBF#include \"marked.fxh\"\nfloat Gloss = GLOSS;\n",
         {{"effects/marked.fxh", "\xEF\xBB\xBF float World = 1;\n#define GLOSS 2\n"}},
         "World=1 Gloss=2",
         {}},
        {"UTF-16 with its byte order mark, either way round",
         Utf16("#include \"wide.fxh\"\nfloat Gloss = GLOSS;\n", QStringConverter::Utf16LE),
         {{"effects/wide.fxh", Utf16("#define GLOSS 2\nfloat World = 1;\n", QStringConverter::Utf16BE)}},
         "World=1 Gloss=2",
         {}},
        {"lines ended by CR LF, or by CR alone and the last by nothing",
         "#include \"returns.fxh\"\r\n// one\r\nfloat Gloss = GLOSS;\r\n#define SUM 1 + \\\r\n 2\r\nfloat "
         "Sum = SUM;\r\n",
         {{"effects/returns.fxh", "#define GLOSS 2\r// two\rfloat World = 1;\r#define LAST 3"}},
         "World=1 Gloss=2 Sum=3",
         {}},
        {"declarations in namespaces",
         "namespace Lights {\nfloat Gain = 1;\nnamespace Inner { float Gloss < float UIMax = 4; > = 0.5; }\n"
         "cbuffer Frame { float4 Tint = 1; }\nstruct Surface { float Rough; };\n"
         "float Shade() { return 1; }\n}\nfloat After = 2;\n",
         {},
         "Gain=1 Gloss=0.5 After=2 Tint=(1,1,1)",
         {}},
        {"a character before a type or in a name, and an include back to the effect",
         "#include \"cycle.fxh\"\nfloat3 DiffuseColor = {1, 0.5, 0};\nfloat3 Normal = 1;\n\xC2\xA0"
         "float Tinted = 1;\nfloat W\xC3\xB6rld = 1;\n",
         {{"effects/cycle.fxh", "#include \"effect.fx\"\nfloat Gloss = 1;\n"}},
         "Gloss=1 DiffuseColor=(1,0.5,0)",
         {"Parameter Normal not shown: its type float3 cannot be shown",
          "Statement skipped: it has the byte 0xC2 where a type is expected",
          "Statement skipped: it has the byte 0xC3 after W"},
         {"DiffuseColor not shown", "declared again"}},
        {"a comment never closed, in an include",
         "#include \"open.fxh\"\nfloat Gloss = 1;\n",
         {{"effects/open.fxh", "float World = 1;\n/* float Hidden = 1;\n"}},
         "",
         {"No shader from", "a comment /* is not closed"}},
        {"arithmetic of constants",
         "float Scale = 1.0 / 255.0;\nfloat Mix = (1 + 2) * -3 / 4.0;\n"
         "int Cells = 7 / 2;\nfloat Ratio = 1 / 2;\n"
         "float Root = sqrt(2);\nfloat Never = 1 / 0;\n",
         {},
         "Scale=0.00392157 Mix=-2.25 Cells=3 Ratio=0",
         {"Parameter Root skipped: its value cannot be read: sqrt is not a constant",
          "Parameter Never skipped: its value cannot be read: it divides by zero"}},
        {"macros",
         "#define DEFAULT_GLOSS 0.5\n#define TWICE (DEFAULT_GLOSS * 2)\n"
         "#define SQR(x) ((x) * (x))\n#define REAL float\n"
         "float Gloss = DEFAULT_GLOSS;\nREAL Double = TWICE;\nfloat Area = SQR(2);\n"
         "#define DECLARE(name) float name = 1;\nDECLARE(Declared)\nfloat After = 2;\n",
         {},
         "Gloss=0.5 Double=1 After=2",
         {"Parameter Area skipped: its value cannot be read: SQR is a macro with arguments",
          "Statement skipped: DECLARE is a macro with arguments"}},
        {"one number for a vector, and several names in one statement",
         "float4 Tint = 0.5;\nfloat A = 1, B < float UIMax = 4; > = 2;\nfloat Empty = ;\n",
         {},
         "A=1 B=2 Tint=(0.5,0.5,0.5)",
         {"Parameter Empty skipped: its value cannot be read: it ends too soon"}},
    };
    int index = 0;
    for (const auto& [habit, effect, included, read, traces, untraced] : cases) {
        // A folder for each case keeps the includes apart: without it, a file left by one case
        // could answer an include that another expects to be missing.
        const QString folder = QString::number(index++) + '/';
        for (const auto& [name, content] : included)
            WriteFile(folder + name, content);
        const std::string path = WriteFile(folder + "effects/effect.fx", effect);
        std::string shown;
        // The parameters leave the lambda through shown, because TracesOf itself returns the
        // traces written meanwhile.
        const std::string written = TracesOf("ShaderFiles", [&] { shown = Read(path); });
        EXPECT_EQ(shown, read) << habit;
        // The message prints all the traces, so a reworded reason can be told from one that was
        // never written.
        for (const char* trace : traces)
            EXPECT_NE(written.find(trace), std::string::npos) << habit << ": " << trace << "\n" << written;
        for (const char* trace : untraced)
            EXPECT_EQ(written.find(trace), std::string::npos) << habit << ": " << trace << "\n" << written;
    }
}

// The preview reads its effect again at every redraw, and keeps what it read while the effect stays the
// same; what the effect includes, and the textures that it names, may change, appear or go on their own.
TEST_F(ShaderFileTest, ChangeOfAFileThatTheEffectNamesShowsAtTheNextRedraw) {
    // The effect names two files that do not exist yet, lit.fxh and lit.png, so the first reading
    // has to cope without both.
    const std::string effect =
        WriteFile("effects/lit.fx", "#include \"lit.fxh\"\nfloat Kept = 1;\n"
                                    "texture Map < string ResourceName = \"lit.png\"; >;\n");
    // The include's full path, needed to remove it later; it lies in the effect's folder, from
    // where the effect names it.
    const QString include = QFileInfo(QString::fromStdString(effect)).dir().filePath("lit.fxh");
    // Reads without a material, so what is compared is the reader's own answer and not something
    // the material holds.
    const auto redraw = [&] {
        std::string read;
        // Kept in a variable because the loop below walks through what value() refers to. A
        // refused effect would make value() throw and fail the test.
        const auto declarations = VYRReadShaderFile(effect);
        // Writes name=value for each declaration. A texture counts as found once its text is an
        // absolute path; while the file is absent the text is not one. Numbers are cut to whole
        // ones, which is enough for the 1 to 4 used here.
        for (const VYRShaderDeclaration& declaration : declarations.value())
            read +=
                declaration.name + '=' +
                (declaration.type == VYRShaderParameterType::String
                     ? QFileInfo(QString::fromStdString(declaration.text)).isAbsolute() ? "found" : "missing"
                     : std::to_string(int(declaration.numbers[0]))) +
                ' ';
        return read;
    };
    // Past the file system's tick, after which what was read is kept.
    const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
    // Without this wait the next reading might not be kept, and the one after it would not test
    // what was kept.
    settle();
    EXPECT_EQ(redraw(), "Kept=1 Map=missing ");
    ASSERT_EQ(redraw(), "Kept=1 Map=missing ") << "read again from what was kept";

    // The effect itself stays untouched here, so only a look at the include that was missing can
    // tell that the answer has changed.
    WriteFile("effects/lit.fxh", "float Gain = 2;\n");
    EXPECT_EQ(redraw(), "Gain=2 Kept=1 Map=missing ") << "an include that appears";
    settle();
    ASSERT_EQ(redraw(), "Gain=2 Kept=1 Map=missing ");
    // Only the digit differs, and both texts are 16 bytes long, so a comparison of sizes would
    // miss the change.
    WriteFile("effects/lit.fxh", "float Gain = 3;\n");
    EXPECT_EQ(redraw(), "Gain=3 Kept=1 Map=missing ") << "an include rewritten with its size";
    settle();
    // Reads once more after the wait, so that the state with Gain=3 is kept when the include is
    // removed.
    redraw();
    QFile::remove(include);
    EXPECT_EQ(redraw(), "Kept=1 Map=missing ") << "an include that goes";
    // The texture's name is relative, and the picture is written into the effect's folder.
    WriteImage("effects/lit.png", Qt::red);
    EXPECT_EQ(redraw(), "Kept=1 Map=found ") << "a texture that appears";

    // An include through a link to a file read already reads nothing new, until the link leads elsewhere.
    WriteFile("effects/lit.fxh", "float Gain = 2;\n");
    WriteFile("effects/other.fxh", "float Other = 4;\n");
    // As bytes, because symlink and QFile::remove below both need the link's own path.
    const QByteArray link = QFileInfo(QString::fromStdString(effect)).dir().filePath("link.fxh").toUtf8();
    // The target is relative to the folder of the link, so it leads to the lit.fxh beside it.
    ASSERT_EQ(::symlink("lit.fxh", link.constData()), 0);
    // Names the same content twice, once directly and once through the link. The expected text
    // holds Gain only once.
    WriteFile("effects/lit.fx", "#include \"lit.fxh\"\n#include \"link.fxh\"\nfloat Kept = 1;\n"
                                "texture Map < string ResourceName = \"lit.png\"; >;\n");
    settle();
    EXPECT_EQ(redraw(), "Gain=2 Kept=1 Map=found ");
    settle();
    // The same answer a second time, now from what was kept, which is the state that the changed
    // link has to overturn.
    ASSERT_EQ(redraw(), "Gain=2 Kept=1 Map=found ");
    // Removes the link and not the file it leads to, so lit.fxh still gives Gain=2 afterwards.
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_EQ(::symlink("other.fxh", link.constData()), 0);
    // Neither the effect nor lit.fxh was written again; only the target of the link differs. Other
    // stands between Gain and Kept because its include does.
    EXPECT_EQ(redraw(), "Gain=2 Other=4 Kept=1 Map=found ") << "a link that leads elsewhere";
}

// A file of /proc reports no size, and this one gives 8 bytes for each page of the address space: it is
// read to the bound and no further, as the effect and as an include above the effect's folder.
TEST_F(ShaderFileTest, AFileThatReportsNoSizeIsReadOnlyToTheBound) {
    constexpr const char* kEndless = "/proc/self/pagemap";
    // The test means something only if the file is regular and reports a size of 0; otherwise it
    // would be refused for another reason, or for its size before any reading.
    ASSERT_TRUE(QFileInfo(kEndless).isFile() && QFileInfo(kEndless).size() == 0);
    // Written first only to learn where the effect lies, which the relative path below depends on.
    // The file is written again before it is read.
    const std::string effect = WriteFile("effects/endless.fx", "#include \"INCLUDED\"\nfloat Kept = 1;\n");
    // An include is followed only by a path from the including file, so the absolute name has to
    // become one that climbs out of the effect's folder.
    const QString up = QFileInfo(QString::fromStdString(effect)).dir().relativeFilePath(kEndless);
    WriteFile("effects/endless.fx", "#include \"" + up.toUtf8() + "\"\nfloat Kept = 1;\n");
    std::string shown;
    std::string written = TracesOf("ShaderFiles", [&] { shown = Read(effect); });
    // An include that is refused does not take the effect with it: what the effect declares itself
    // is still read.
    EXPECT_EQ(shown, "Kept=1");
    EXPECT_NE(
        written.find("Include " + up.toStdString() + " in the effect not followed: it is larger than 16 MB"),
        std::string::npos)
        << written;
    // The same file as the effect itself. Now there is nothing to show, and Kept of the effect
    // before must be gone from the material.
    written = TracesOf("ShaderFiles", [&] { shown = Read(kEndless); });
    EXPECT_EQ(shown, "");
    EXPECT_NE(written.find("No shader from /proc/self/pagemap: it is larger than 16 MB"), std::string::npos)
        << written;
}

// What is not whole text is refused with its reason, as the effect or as an include, instead of read with
// question marks in the place of what the decoder could not read, or held up by a file that never ends.
TEST_F(ShaderFileTest, WhatIsNotWholeTextGivesNoShaderAndSaysWhy) {
    using enum QStringConverter::Encoding;
    // Units of UTF-16 or UTF-32 in a comment after their byte order mark, then "float Gloss = 1;".
    const auto encoded = [](QStringConverter::Encoding encoding, std::vector<std::uint32_t> units) {
        // UTF-32 takes four bytes for a unit, UTF-16 two.
        const bool isWide = encoding == Utf32LE || encoding == Utf32BE;
        const bool isBig = encoding == Utf16BE || encoding == Utf32BE;
        // The byte order mark comes first, then two slashes, so that the units of a case stand in
        // a comment and would not disturb the declaration after them.
        units.insert(units.begin(), {0xFEFF, '/', '/'});
        // The line break at the start ends the comment; without it Gloss would be part of it.
        for (const char c : std::string_view("\nfloat Gloss = 1;\n"))
            units.push_back(static_cast<unsigned char>(c));
        QByteArray bytes;
        // Writes each unit as it stands, without forming or checking surrogate pairs, which is how
        // a lone half can get into the file. For 0xD83D in big-endian UTF-16 the shifts are 8 and
        // 0, giving D8 3D; in little-endian they are 0 and 8, giving 3D D8.
        for (const std::uint32_t unit : units)
            for (int byte = 0, size = isWide ? 4 : 2; byte < size; ++byte)
                bytes += char(unit >> (8 * (isBig ? size - 1 - byte : byte)));
        return bytes;
    };
    const std::string damaged = "its UTF-16 or UTF-32 text is damaged";
    // WriteFile makes the folder and gives its full path. The suffix is needed because mkfifo
    // fails on a name that is already taken.
    const std::string fifo = WriteFile("fifo/effect.fx", "") + ".fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* what;
        QByteArray effect;
        // A file that exists already and is read in place of content; left empty, the content is
        // written to a file of its own.
        std::string path = {};
        // The reason expected in the traces; left empty, the text is whole and must be read. So a
        // proper pair 0xD83D 0xDE00 has none, while either half alone has the reason above.
        std::string why = {};
    } cases[] = {
        {"a pair of surrogates in UTF-16", encoded(Utf16LE, {'A', 0xD83D, 0xDE00})},
        {"a lone high surrogate in UTF-16", encoded(Utf16LE, {'A', 0xD83D, 'B'}), {}, damaged},
        {"a high surrogate last in UTF-16", encoded(Utf16BE, {'A'}) + QByteArray("\xD8\x3D", 2), {}, damaged},
        {"a lone low surrogate in UTF-16", encoded(Utf16BE, {0xDE00}), {}, damaged},
        {"two high surrogates in UTF-16", encoded(Utf16LE, {0xD83D, 0xD83D, 0xDE00}), {}, damaged},
        {"a character of the last plane in UTF-32", encoded(Utf32LE, {0x10FFFD})},
        {"beyond U+10FFFF in UTF-32", encoded(Utf32LE, {0x110000}), {}, damaged},
        {"a surrogate in UTF-32", encoded(Utf32BE, {0xDFFF}), {}, damaged},
        {"UTF-16 cut in the middle of a character", encoded(Utf16LE, {}).chopped(1), {}, damaged},
        {"UTF-32 cut in the middle of a character", encoded(Utf32BE, {}).chopped(2), {}, damaged},
        {"a FIFO that no one writes", {}, fifo, "it is not a regular file"},
        {"a device that never ends", {}, "/dev/zero", "it is not a regular file"},
    };
    int index = 0;
    for (const auto& [what, content, named, why] : cases) {
        const QString folder = QString::number(index++) + '/';
        // The FIFO and the device are named by their own paths, since a regular file with their
        // content would not show whether the reader waits on them. Opening a FIFO for reading
        // normally blocks until someone writes to it.
        const std::string path = named.empty() ? WriteFile(folder + "effect.fx", content) : named;
        // Written empty to learn its folder, from which the path to the tested file is worked out,
        // and then again with that path in its include.
        const std::string includer = WriteFile(folder + "includer.fx", "");
        const QString up =
            QFileInfo(QString::fromStdString(includer)).dir().relativeFilePath(QString::fromStdString(path));
        WriteFile(folder + "includer.fx", "#include \"" + up.toUtf8() + "\"\nfloat Kept = 1;\n");
        std::optional<VYRShaderDeclarations> shown;
        std::string included;
        // The file is read in both ways under one capture: by itself, then through an effect that
        // includes it.
        const std::string written = TracesOf("ShaderFiles", [&] {
            shown = VYRReadShaderFile(path);
            included = Read(includer);
        });
        // A text is given exactly when no reason is expected.
        EXPECT_EQ(shown.has_value(), why.empty()) << what;
        // The includer must survive either way: Kept is read even when the include is refused, and
        // Gloss comes before it when it is not.
        EXPECT_EQ(included, why.empty() ? "Gloss=1 Kept=1" : "Kept=1") << what;
        if (!why.empty()) {
            EXPECT_NE(written.find("No shader from " + path + ": " + why), std::string::npos)
                << what << written;
            // Only the end of the message is compared, because here the file is named by the
            // relative path in the include.
            EXPECT_NE(written.find("not followed: " + why), std::string::npos) << what << written;
        }
    }
}

/// The processor time of this thread, which other programs on the machine do not swell.
double ThreadSeconds() {
    timespec now{};
    // Counts only the calling thread while it runs, so time spent asleep or waiting is left out as
    // well.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Two seconds and 500000000 nanoseconds give 2.5. Only the difference between two calls in the
    // same thread tells anything.
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Crafted files that made the reader's time and memory grow with the square of their size.
TEST_F(ShaderFileTest, CraftedEffectsAreReadOrRefusedAtOnce) {
    // Joins the texts that part gives for 0 up to count - 1. Tests that want the same text again
    // and again ignore the number.
    const auto repeated = [](int count, const std::function<std::string(int)>& part) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += part(i);
        return text;
    };
    // One include line for each number, with the name that the given function makes of it.
    const auto includes = [&](int count, const std::function<std::string(int)>& name) {
        return repeated(count, [&](int i) { return "#include \"" + name(i) + "\"\n"; });
    };
    // An empty file is written only to learn the fixture's folder, in which the links are made
    // further down.
    const std::string folder =
        QFileInfo(QString::fromStdString(WriteFile("crafted", ""))).path().toStdString();
    // Relative, because an absolute include would be turned down for its path before the file is
    // opened.
    const std::string endless =
        QDir(QString::fromStdString(folder)).relativeFilePath("/proc/self/pagemap").toStdString();
    // Refused once read whole: not text, larger than what is left of the bound, or endless.
    const QByteArray binary = QByteArray(4 << 20, ' ') + '\0';
    // Nine megabytes, used for two files. After large.fxh at most 7 of the 16 MB are left, which
    // is too little for larger.fxh with the same content.
    const QByteArray large = "/*" + QByteArray(9 << 20, ' ') + "*/\n";
    // One crafted effect, with the number of floats it must give and a reason to look for.
    struct Case {
        const char* name;
        // Sizes are chosen to sit at a limit: "cbuffer B {" with its line break is 12 bytes, and
        // 16000000 / 12 gives 1333333 of them, 15999996 bytes in all, just below 16 million.
        std::string effect;
        // Is 0 where the whole effect is refused, even if it declares a float, and 1 where only
        // its includes are left out and Kept remains.
        int floats;
        // An empty text is found in any traces, so those cases check only the time and the count.
        // Numbers start at 0, so missing1023.fxh is the last of 1024 names.
        const char* trace;
        // Paths start from the fixture's folder, where the effects of these cases lie too.
        std::vector<std::pair<QString, QByteArray>> included = {};
        /// Links to make, and where each leads.
        std::vector<std::pair<std::string, std::string>> links = {};
    } cases[] = {
        {"nested.fx",
         repeated(32000, [](int i) { return "cbuffer B" + std::to_string(i) + " {\n"; }) +
             "float Gloss = 1;\n" + repeated(32000, [](int) { return "};\n"; }),
         0, "a cbuffer is declared inside another"},
        // Near the largest text file that the host reads: refused as soon as the second level opens.
        {"nested_largest.fx", repeated(16 * 1000 * 1000 / 12, [](int) { return "cbuffer B {\n"; }), 0,
         "a cbuffer is declared inside another"},
        {"declarations.fx",
         repeated(100000, [](int i) { return "float Gloss" + std::to_string(i) + " = 1;\n"; }), 100000, ""},
        // Each file refused is named again and again, in one way or in many, by the effect and by an include.
        {"refused.fx",
         includes(2000, [](int) { return "binary.fxh"; }) +
             includes(300, [&](int i) { return repeated(i, [](int) { return "./"; }) + "binary.fxh"; }) +
             includes(300, [](int i) { return "links/" + std::to_string(i) + ".fxh"; }) +
             includes(1000, [&](int) { return endless; }) + "#include \"large.fxh\"\n" +
             includes(1000, [](int) { return "larger.fxh"; }) +
             "#include \"lib/again.fxh\"\nfloat Kept = 1;\n",
         1,
         "Include links/299.fxh in the effect not followed: it is not text",
         {{"binary.fxh", binary},
          {"large.fxh", large},
          {"larger.fxh", large},
          {"lib/again.fxh", QByteArray::fromStdString(includes(2000, [](int) { return "../binary.fxh"; }))}},
         [&] {
             // Built in a lambda that is called on the spot, as the list needs a loop. It gives
             // 300 names that all lead to the one binary.fxh, each target being relative to the
             // folder "links".
             std::vector<std::pair<std::string, std::string>> links;
             for (int i = 0; i < 300; ++i)
                 links.emplace_back("links/" + std::to_string(i) + ".fxh", "../binary.fxh");
             return links;
         }()},
        {"missing.fxh.fx", includes(500000, [](int) { return "missing.fxh"; }) + "float Kept = 1;\n", 1,
         "Include missing.fxh in the effect not followed: it does not exist"},
        {"once.fx",
         includes(800000, [](int) { return "once.fxh"; }),
         1,
         "",
         {{"once.fxh", "float Once = 1;\n"}}},
        // As many files as an effect may name, and one more.
        {"named.fx",
         includes(1024, [](int i) { return "missing" + std::to_string(i) + ".fxh"; }) + "float Kept = 1;\n",
         1, "Include missing1023.fxh in the effect not followed: it does not exist"},
        {"named_more.fx",
         includes(1025, [](int i) { return "missing" + std::to_string(i) + ".fxh"; }) + "float Kept = 1;\n",
         0, "its includes name more than 1024 files"},
        {"textures.fx",
         repeated(1024,
                  [](int i) {
                      // Each texture names a picture of its own, so there are 1024 different
                      // names, none of which exists. That is still allowed, and Kept is read.
                      return "texture Map" + std::to_string(i) + " < string ResourceName = \"missing" +
                             std::to_string(i) + ".png\"; >;\n";
                  }) +
             "float Kept = 1;\n",
         1, ""},
        {"textures_more.fx",
         repeated(1025,
                  [](int i) {
                      // One name more, and the effect is refused as a whole: the count expected is
                      // 0 although Kept is declared.
                      return "texture Map" + std::to_string(i) + " < string ResourceName = \"missing" +
                             std::to_string(i) + ".png\"; >;\n";
                  }) +
             "float Kept = 1;\n",
         0, "it names more than 1024 textures"},
    };
    for (const auto& [name, effect, floats, trace, included, links] : cases) {
        for (const auto& [file, content] : included)
            WriteFile(file, content);
        for (const auto& [link, target] : links) {
            // Writing a file here creates the folder for the link. It has to be removed again,
            // since symlink does not replace an existing name.
            WriteFile(QString::fromStdString(link), "");
            QFile::remove(QString::fromStdString(folder + '/' + link));
            ASSERT_EQ(::symlink(target.c_str(), (folder + '/' + link).c_str()), 0);
        }
        const std::string path = WriteFile(name, QByteArray::fromStdString(effect));
        // No count can be -1, so a reading that never set it would show up in the check below.
        int count = -1;
        double first = 0;
        const double start = ThreadSeconds();
        const std::string written = TracesOf("ShaderFiles", [&] {
            Read(path);
            // Taken before the second reading, so that the printed line can tell the first from
            // one that may draw on what was kept.
            first = ThreadSeconds() - start;
            // Again, as a preview reads it at every redraw.
            Read(path);
            // Counted after the second reading, so the check also covers what a repeated reading
            // gives.
            count = m_file->GetFloatCount();
        });
        const double taken = ThreadSeconds() - start;
        // Printed for passing cases too, so that a slow drift can be seen before the limit is
        // reached.
        std::printf("%s (%zu bytes): %.3f s, then %.3f s, %d floats\n", name, effect.size(), first,
                    taken - first, count);
        // The optimised build reads the largest of them in a tenth of a second, and these checks run about
        // six times slower; the square of the size took minutes.
        EXPECT_LT(taken, 2.0) << name;
        EXPECT_EQ(count, floats) << name;
        // The traces are cut to 2000 characters, because a case with thousands of refused includes
        // could fill the output.
        EXPECT_NE(written.find(trace), std::string::npos) << name << "\n" << written.substr(0, 2000);
    }
}
