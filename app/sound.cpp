/*
 * Both bodies are empty, so a call returns without any effect.
 */
#include "app/sound.h"

void Sound::Init_Sound(const QString&)
{
}

void Sound::Speel(int)
{
}
