#include "host/core/Command.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <unordered_set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

std::unordered_set<VYRCommand*> g_commands;

/// A window that an edition leaves, a dialog or a panel, held pictures of some megabytes, and the heap
/// keeps what is freed: after a thousand editions it holds some 40 MB that nobody uses. It is given back
/// to the system once the user has rested a second after the last window went, since the pages given
/// back cost a fault each when an edition that follows at once takes them again.
void GiveBackFreedMemoryAtRest() {
#ifdef __GLIBC__
    constexpr int kRestMilliseconds = 1000;
    static QPointer<QTimer> rest;
    if (!rest && QCoreApplication::instance()) {
        rest = new QTimer(QCoreApplication::instance());
        rest->setSingleShot(true);
        rest->setInterval(kRestMilliseconds);
        rest->callOnTimeout([] { malloc_trim(0); });
    }
    if (rest)
        rest->start();
#endif
}

} // namespace

VYRCommand::VYRCommand(VYRCommand* father, VYRString name, VYRCommandMode mode)
    : m_name(std::move(name)), m_mode(mode) {
    g_commands.insert(this);
    SetFather(father);
}

VYRCommand::~VYRCommand() {
    DestroyChildren();
    SetFather(nullptr);
    g_commands.erase(this);
}

void VYRCommand::SetFather(VYRCommand* father) {
    if (m_father)
        std::erase(m_father->m_children, this);
    m_father = father;
    if (m_father)
        m_father->m_children.push_back(this);
}

void VYRCommand::RequestDelayedDestruction() {
    if (std::exchange(m_ending, true))
        return;
    VYRCallbackScope::Defer([command = VYRWeak<VYRCommand>(this), isWindow = !m_father] {
        if (command)
            command->Destroy();
        if (isWindow)
            GiveBackFreedMemoryAtRest();
    });
}

bool VYRCommand::IsEnding() const {
    return m_ending || (m_father && EndsWithFather() && m_father->IsEnding());
}

void VYRCommand::DestroyAll() {
    for (VYRCommand* command : std::vector(g_commands.begin(), g_commands.end()))
        if (!command->EndsWithFather())
            command->RequestDelayedDestruction();
    VYRCallbackScope::RunDeferred();
}

void VYRCommand::DestroyChildren() {
    m_ending = true;
    RemoveAllCallbacks();
    while (!m_children.empty()) {
        VYRCommand* child = m_children.back();
        child->SetFather(nullptr);
        if (child->EndsWithFather())
            child->Destroy();
    }
}

void VYRCommand::Destroy() {
    if (std::exchange(m_released, true))
        return;
    m_ending = true;
    StopListening();
    Release();
}

// No callback may reach a command whose destructor has begun, or whose father's has.
void VYRCommand::StopListening() {
    RemoveAllCallbacks();
    for (VYRCommand* child : m_children)
        if (child->EndsWithFather())
            child->StopListening();
}
