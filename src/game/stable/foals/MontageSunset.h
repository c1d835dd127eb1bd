// The sunset montage played while a foal is bred: a fade to black, the sunset scene held for up to
// 15 seconds (the back key ends it), a fade to black again. The input stays locked throughout.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSettings.h"
#include "game/Engine.h"

class MontageSunset : public Component {
 public:
  static void Describe(Schema<MontageSunset>& schema);

  // Raised once, when the montage ends; the breeding screen goes on from it.
  static inline Signal<> OnComplete;
  static void RaiseMontageComplete() { OnComplete.Raise(); }

  void ExitScene();

  // A full-screen black layer whose alpha fades.
  Ref<Object> BlackCanvas;
  // The montage's own music.
  Ref<Object> MusicSource;

 private:
  void Start() override;
  void OnDestroy() override;
  Routine DoScene();
  Routine FadeToBlack(float& alpha);
  void MakeSunset();
  void RestoreLight();
  Ref<AudioSource> Music() const;
  void SetMusicVolume(float volume);
  void SetCanvasAlpha(float alpha);

  Color _origAmbientColor;
  // The sunset scene sets the whole air and sky; all of it goes back at the end.
  RenderSettings _origSettings;
  Ref<Object> _sunset;
  bool _isLocked = false;
  bool _exited = false;
};
