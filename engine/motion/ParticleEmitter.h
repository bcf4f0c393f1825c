#pragma once

#include <random>
#include <vector>

#include "engine/render/Graphic.h"

namespace keepsake {

/// Throws out small sprites from anywhere in its node's rectangle: sparks, hearts, confetti. An effect of several kinds
/// is a node with several emitters below it.
///
///     <ParticleEmitter sprites="Effects/star" burst="16" life="0.5 0.9" speed="200 420" gravity="0 -600" spin="-180
///     180"/>
///
/// Each particle draws its own value from a pair "least most".
///
/// | attribute | meaning | default |
/// |---|---|---|
/// | `sprites`, `colors` | lists with commas; a particle takes one of each, tinted by `color` | plain squares, white |
/// | `burst`, `rate` | how many at the start, and how many a second | 0, 0 |
/// | `duration`, `loop`, `delay` | seconds of emitting; whether that repeats, burst included; seconds before | 1,
/// false, 0 | | `life` | seconds; a pair | 1 | | `speed`, `direction`, `spread` | a pair; degrees, 90 being up; the
/// width of the fan around that | 0, 90, 360 | | `radius` | how far along its way a particle starts; a pair | 0 | |
/// `gravity`, `drag` | "x y"; how quickly speed is lost, 3 being quick | 0, 0 | | `particleSize`, `endScale` | the
/// width, a pair; the share of it left at the end | 32, 1 | | `angle`, `spin` | degrees at the start, and a second;
/// pairs | 0, 0 | | `fadeIn`, `fadeOut` | shares of the life | 0, 0.4 | | `blend` | `Normal` or `Additive` | Normal |
/// | `trail` | particles stay behind when the node moves | false |
/// | `autoPlay`, `prewarm` | starts whenever the node is shown; as if it had long been running | true, false |
/// | `unscaled` | runs on real time | false |
class ParticleEmitter : public Graphic {
public:
    static constexpr size_t MaxParticles = 1000;

    void Bind(Binder& layout) override;

    /// Starts again, with no particles.
    void Play();
    /// The same for every emitter at or below the node.
    static void PlayAll(const Node& effect);
    /// Emits no more; the particles live out their time.
    void Stop() { _emitting = false; }
    void Clear();

    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }
    /// For the particles emitted from now on.
    void SetStartColor(Color color) { _colors = {color}; }

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh(Mesh& mesh) override;

private:
    /// Only what is fixed at birth. Where it is follows from its age, so a frame that is not drawn costs next to
    /// nothing.
    struct Particle {
        double birth;
        float life;
        Vec2 origin, velocity;
        /// Where the node was.
        Vec2 emitterPosition;
        float size, angle, spin;
        Color color;
        size_t sprite;
    };

    void Advance(double seconds);
    void Emit(double birth);
    void AddToMesh(const Particle& particle, Mesh& mesh) const;
    Vec2 Travelled(const Particle& particle, float age) const;
    float Opacity(float progress) const;
    float Draw(Vec2 range);
    size_t DrawIndex(size_t count) { return count ? _random() % count : 0; }

    std::vector<SpritePtr> _sprites;
    std::vector<Color> _colors;
    int _burst = 0;
    float _rate = 0, _duration = 1, _delay = 0;
    Vec2 _life{1}, _speed{0}, _radius{0}, _particleSize{32}, _angle{0}, _spin{0};
    float _direction = 90, _spread = 360;
    Vec2 _gravity{0};
    float _drag = 0, _endScale = 1, _fadeIn = 0, _fadeOut = 0.4f;
    Blend _blend = Blend::Normal;
    bool _loop = false, _trail = false, _autoPlay = true, _prewarm = false, _unscaled = false;

    std::vector<Particle> _particles;
    /// Seeded from the game's chance at each start, so that the number of particles leaves the game's own draws alone.
    std::minstd_rand _random;
    double _time = 0, _nextBurst = 0, _nextSingle = 0;
    bool _emitting = false;
};

}  // namespace keepsake
