#pragma once

// The configuration editor's reset, above the screens: it empties the settings steps and the
// chooser by their controls' names, since it sets back what several screens' runs left there.

class Forms;

// Opening the configuration menu: empties the settings steps (all but step 1's
// trip labels and time zone list), clears the characteristic set-up flag and
// the chooser's options, sets the mode flag and shows the chooser.
void ResetConfigurationEditor(Forms& forms);

// The values of the three settings steps emptied (step 1's name, organization,
// time zone and boxes; step 2's gear and procedure; step 3's projects, transport,
// person and depth unit), Next disabled and the activity panel hidden: what a new
// or edited configuration starts from, so nothing of an abandoned road is written.
void emptySettingsSteps(Forms& forms);

// Unticks step 1's nine activity and medium boxes in their fixed order; each
// ticked one runs its handler, which empties the value it had set.
