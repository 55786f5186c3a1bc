#pragma once

class VYRRbaRepLifeCycle {
public:
    /// Drops what the renderer keeps for representations and pictures that nothing shows any more.
    static void Purge();
};
