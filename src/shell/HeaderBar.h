#pragma once
// Puts the logged-in learner (name, sex, colour of Form1) into a screen's title bar.
class TKvBelka;

void FillHeaderBar(TKvBelka *Belka);
