#pragma once

/// Chooses how Qt Quick draws. Call it before the application object is made.
void chooseRenderer();
