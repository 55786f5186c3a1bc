#pragma once

#include "host/core/Command.h"

/// A text as the argument of a command.
class VYRBoxingOfVYRString : public VYRBaseUnknown {
    VYR_CLASS(VYRBoxingOfVYRString, VYRBaseUnknown)
    explicit VYRBoxingOfVYRString(VYRString text) : m_text(std::move(text)) {}
    /// Empty for null, and for an argument of another kind.
    static VYRString Unbox(const VYRBaseUnknown* argument) {
        const auto box = VYRQuery<VYRBoxingOfVYRString>(argument);
        return box ? box->m_text : VYRString();
    }

private:
    VYRString m_text;
};

/// The name under which the user starts a command. It is known for as long as it lives.
class VYRCommandHeader {
public:
    /// `className` is the command's factory in the dictionary, `title` its text in menus.
    VYRCommandHeader(VYRString name, VYRString className, VYRUnicodeString title = {});
    VYRCommandHeader(const VYRCommandHeader&) = delete;
    ~VYRCommandHeader();
    /// Null when there is no header of that name.
    static VYRCommandHeader* GetHeaderFromList(std::string_view name);

    const VYRString& GetName() const { return m_name; }
    const VYRUnicodeString& GetTitle() const { return m_title; }
    /// Whether a loaded library provides the command.
    bool IsAvailable() const;
    /// What the factory is given at the next start.
    void SetArgument(VYRBaseUnknown* argument) { m_argument = argument; }
    /// Creates and activates the command; fails when the dictionary has no such command.
    VYRStatus StartCommand();

private:
    VYRString m_name;
    VYRString m_className;
    VYRUnicodeString m_title;
    VYRBaseUnknown_var m_argument;
};
