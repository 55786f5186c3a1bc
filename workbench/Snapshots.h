#pragma once

class QString;
class Workbench;

/// Opens each editor on its sample and writes a PNG of it into a folder. False when one did not open.
bool WriteSnapshots(Workbench& workbench, const QString& folder);
