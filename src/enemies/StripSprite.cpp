#include "enemies/StripSprite.h"

#include "render/AnimationController.h"
#include "render/AnimationManager.h"
#include "render/RenderScene.h"

StripSprite::StripSprite(uint32_t ownerId, int layer, Transform* transform, SDL_Texture* texture, int frameWidth,
                         int frameHeight, const AnimationRecord& record)
    : ownerId(ownerId), layer(layer) {
    RenderObject* render =
        renderScene->addRenderObject(ownerId, layer, transform, texture, makeRect(frameWidth, frameHeight));
    controller = new AnimationController(render, frameWidth, frameHeight, record.stripOffset, record.frameTime,
                                         record.frameCount, record.loop, false);
    animationManager.add(controller);
}

StripSprite::StripSprite(uint32_t ownerId, int layer, Transform* transform, SDL_Texture* texture,
                         const StripAnimation& strip)
    : StripSprite(ownerId, layer, transform, texture, strip.frameWidth, strip.frameHeight, strip.record) {}

StripSprite::~StripSprite() {
    animationManager.remove(controller);
    renderScene->removeRenderObject(ownerId, layer);
}

void StripSprite::setFlip(bool mirrored) { controller->setFlip(mirrored); }
