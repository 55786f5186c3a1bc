/*
 * Starts commands by name: a header is in a shared list while it lives, and StartCommand has the
 * dictionary create the command. The last exclusive command is remembered, so that the next one
 * can interrupt it.
 */
#include "host/frame/CommandHeader.h"

#include "host/core/Dictionary.h"

namespace {

std::vector<VYRCommandHeader*> g_headers;
VYRWeak<VYRCommand> g_exclusiveCommand;

} // namespace

VYRCommandHeader::VYRCommandHeader(VYRString name, VYRString className, VYRUnicodeString title)
    : m_name(std::move(name)), m_className(std::move(className)), m_title(std::move(title)) {
    g_headers.push_back(this);
}

VYRCommandHeader::~VYRCommandHeader() { std::erase(g_headers, this); }

VYRCommandHeader* VYRCommandHeader::GetHeaderFromList(std::string_view name) {
    // Of several headers with the same name, the oldest is given.
    const auto found = std::ranges::find(g_headers, name, &VYRCommandHeader::GetName);
    return found == g_headers.end() ? nullptr : *found;
}

bool VYRCommandHeader::IsAvailable() const { return VYRDictionary::FindFactory(m_className); }

VYRStatus VYRCommandHeader::StartCommand() {
    const VYRCallbackScope scope;
    // Taken out before the creation, so an argument serves one start, even one that fails.
    const VYRBaseUnknown_var argument = std::exchange(m_argument, nullptr);
    auto* command = dynamic_cast<VYRCommand*>(VYRDictionary::CreateByName(m_className, argument));
    if (!command)
        return kFailed;
    // The new command takes the place before the old one is interrupted. Commands of other modes
    // leave the old one alone.
    if (command->GetMode() == VYRCommandMode::Exclusive)
        if (VYRCommand* previous = std::exchange(g_exclusiveCommand, command);
            previous && !previous->IsEnding())
            previous->Interrupt();
    return command->Activate(nullptr, nullptr);
}
