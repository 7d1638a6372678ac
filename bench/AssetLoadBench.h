// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the start-up asset load. The program's main calls it once every other benchmark is registered.
void registerAssetLoad();
